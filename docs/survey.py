#!/usr/bin/python3
"""Takes a picture of every screen that a player reaches from home, in some languages at the three screen heights.

    docs/survey.py OUT [--languages en,de,th,ja] [--heights 960,1280,1680] [--screens GamePanel,...]

Run by hand after a build, to look the screens over. It writes OUT/LANGUAGE-HEIGHT-SCREEN.png, and lists in
OUT/notes.txt each text that overflows, each name or bar over the world that comes within a gap of the screen's side,
and each control that lies off it (a list's entries scrolled out of its view count too).
"""

import argparse
import contextlib
import json
import os
import pathlib
import sqlite3
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
WIDTH = 720
GAP = 12

# A player well on his way, who has freed every keeper, with money for anything and an egg in each nest.
SAVE = {
    "Talvor_GDRP": 1, "Talvor_Skill_All": 1, "Talvor_Random_Skill": 1, "Talvor_Gift": 1, "Talvor_Box": 1,
    "Talvor_Compose": 1, "Talvor_PlayerLevel": 66, "Talvor_CanFlying": 1,
    "Talvor_Coin_Count_Str": "888880000", "Talvor_Gem_Count_str": "88880",
    "PetSpwanerMessage":
        '{"spwanPets":[' + ",".join(f'{{"id":{egg},"curryTime":0}}' for egg in (60300, 60301, 60302)) + "]}",
}

# The screen, and the commands that bring it up from the HUD.
SCREENS = {
    "GamePanel": [],
    "SpiritOffer": ["tap GamePanel(Clone)/Skills/Spirit/Button"],
    "Task": ["tap GamePanel(Clone)/Task/Card"],
    **{panel: [f"push {panel}"] for panel in (
        "EquPanel", "ComposePanel", "SplitPanel", "SkillPanel", "RandomPanel", "ShopPanel", "HomeGiftPanel",
        "BoxPanel", "ChestPanel", "SignInPanel", "GiftPanel", "PetPanel", "MapPanel", "SetPanel", "PausePanel",
        "SupportPanel", "RevivePanel")},  # the back key does not close the last
}


class Game:
    def __init__(self, save: pathlib.Path, language: str, height: int, log):
        environment = dict(os.environ, SDL_PREFERRED_LOCALES=language)
        self.process = subprocess.Popen(
            [ROOT / "build/talvor-drive", "--save-dir", save, "--size", f"{WIDTH}x{height}"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, env=environment)

    def do(self, command: str) -> dict:
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def home(self):
        self.do("tap GamePanel(Clone)/Skills/SpiritOffer/Window/Close")  # fails when it is not open
        for _ in range(8):
            if self.do("state")["panels"] == ["GamePanel"]:
                return
            self.do("key back")
            self.do("wait 0.4")
        raise RuntimeError(f"stuck on {self.do('state')['panels']}")

    def quit(self):
        self.process.stdin.close()
        self.process.wait()


def notes(items: list, height: int, screen: str) -> list:
    """On a panel, of that panel only."""
    found = []
    own = ("GamePanel", "Bars") if screen in ("GamePanel", "SpiritOffer", "Task") else (screen,)
    for item in (item for item in items if item["path"].startswith(own)):
        x, y, w, h = item["rect"]
        text = item["text"][:40]
        if item["overflows"]:
            found.append(f"overflows: {item['path']} '{text}'")
        # The names and bars over the world fit their texts; other rectangles are often wider than what they show.
        if text and item["path"].startswith("Bars/") and (x < GAP or x + w > WIDTH - GAP) and x + w > 0 and x < WIDTH:
            found.append(f"at the side ({x:.0f}..{x + w:.0f}): {item['path']} '{text}'")
        if item["tappable"] and (x < 0 or x + w > WIDTH or y < 0 or y + h > height):
            found.append(f"off the screen: {item['path']}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("--languages", default="en,de,th,ja")
    parser.add_argument("--heights", default="960,1280,1680")
    parser.add_argument("--screens", default=",".join(SCREENS))
    arguments = parser.parse_args()
    arguments.out.mkdir(parents=True, exist_ok=True)
    with (arguments.out / "notes.txt").open("w") as report, (arguments.out / "log.txt").open("w") as log:
        for language in arguments.languages.split(","):
            for height in map(int, arguments.heights.split(",")):
                with tempfile.TemporaryDirectory() as save:
                    with contextlib.closing(sqlite3.connect(pathlib.Path(save) / "save.db")) as db, db:
                        db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
                        db.executemany("INSERT INTO prefs VALUES (?, ?)", SAVE.items())
                    game = Game(pathlib.Path(save), language, height, log)
                    game.do("wait 5")  # the VIP offer comes up after some seconds
                    game.home()
                    for index, screen in enumerate(arguments.screens.split(",")):
                        if index:
                            game.home()
                        name = f"{language}-{height}-{screen}"
                        failed = [answer["error"] for answer in map(game.do, SCREENS[screen] + ["wait 1"])
                                  if not answer["ok"]]
                        game.do(f"shot {arguments.out / name}.png")
                        for line in failed + notes(game.do("ui")["items"], height, screen):
                            print(f"{name}: {line}", file=report)
                    game.quit()
                print(language, height, file=sys.stderr)


if __name__ == "__main__":
    main()
