#!/usr/bin/python3
"""Takes the README's pictures by playing a new game through build/talvor-drive, from an empty save.

    docs/shots.py [--keep DIR]

Run by hand after a build; it writes docs/shot-*.jpg. With --keep the full-size PNGs stay in DIR.
"""

import argparse
import json
import math
import pathlib
import subprocess
import sys
import tempfile

from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parent.parent
DOCS = ROOT / "docs"
WIDTH = 480  # two thirds of the canvas: the smallest text stays readable
THUMB = (360, 300)  # where the thumb rests to steer
SEED = "7"  # one that frames the fight well


class Game:
    """The game without a window, one command a line and one JSON answer each."""

    def __init__(self, save: pathlib.Path, keep: pathlib.Path):
        self.keep = keep
        self.level_up_shown = False
        self.process = subprocess.Popen(
            [ROOT / "build/talvor-drive", "--save-dir", save, "--seed", SEED],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=(keep / "log.txt").open("w"), text=True)

    def do(self, command: str) -> dict:
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            sys.exit(f"{command}: {answer['error']}")
        return answer

    def state(self) -> dict:
        """Also closes a chest and a level-up, after taking the level-up's picture the first time."""
        state = self.do("state")
        if state["panels"][-1:] == ["ChestPanel"]:
            self.do("wait 1")
            self.do("key back")
            state = self.do("state")
        if state["panels"][-1:] == ["LevelUpPanel"]:
            self.do("wait 1.2")
            if not self.level_up_shown:
                self.shot("level-up")
                self.level_up_shown = True
            self.do("tap 360 60")
            self.do("wait 0.6")
            state = self.do("state")
        return state

    def paths(self) -> list:
        return [item["path"] for item in self.do("ui")["items"]]

    def wait_for(self, condition, seconds: float, step: float = 0.25) -> bool:
        for _ in range(int(seconds / step)):
            if condition():
                return True
            self.do(f"wait {step}")
        return condition()

    def steer(self, x: float, z: float, seconds: float = 0.25):
        length = math.hypot(x, z) or 1
        self.do(f"drag {THUMB[0]} {THUMB[1]} {THUMB[0] + 120 * x / length:.1f} {THUMB[1] + 120 * z / length:.1f} "
                f"{seconds}")

    def walk_to(self, x: float, z: float, seconds: float = 30):
        for _ in range(int(seconds / 0.25)):
            state = self.state()
            hero = state["hero"]["pos"]
            if math.hypot(x - hero[0], z - hero[2]) < 1:
                return
            if state["status"] == "playing":
                self.steer(x - hero[0], z - hero[2])
            else:
                self.do("wait 0.25")
        sys.exit(f"the hero did not reach ({x}, {z})")

    def fight(self, until, seconds: float):
        """Walks up to the nearest enemy and stands while the blades fly, until the condition holds."""
        for _ in range(int(seconds / 0.25)):
            state = self.state()
            if until(state):
                return state
            hero, enemies = state["hero"]["pos"], state["enemies"]
            near = min(enemies, key=lambda e: math.dist(e["pos"], hero), default=None)
            if state["status"] != "playing" or not near or math.dist(near["pos"], hero) < 6:
                self.do("wait 0.25")
            else:
                self.steer(near["pos"][0] - hero[0], near["pos"][2] - hero[2])
        sys.exit(f"the fight did not go as planned: {state}")

    def shot(self, name: str):
        png = self.keep / f"{name}.png"
        answer = self.do(f"shot {png}")
        picture = Image.open(png).convert("RGB")
        picture = picture.resize((WIDTH, round(picture.height * WIDTH / picture.width)), Image.LANCZOS)
        picture.save(DOCS / f"shot-{name}.jpg", quality=82, optimize=True, progressive=True)
        print(f"shot-{name}.jpg: {answer['draw_calls']} draw calls, {answer['triangles']} triangles")

    def quit(self):
        self.process.stdin.close()
        if self.process.wait() != 0:
            sys.exit("the game ended with a fault; see its log")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--keep", type=pathlib.Path, help="keep the full-size pictures here")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        keep = arguments.keep or scratch
        keep.mkdir(parents=True, exist_ok=True)
        game = Game(scratch / "save", keep)

        # The first start asks for consent over the title, then loads.
        game.do("wait 1.5")
        game.shot("consent")
        game.do("tap GDRP(Clone)/Window/Body/Agree")
        game.do("wait 1.7")
        game.shot("loading")

        # The opening ends by itself; the tutorial then hands him his first blade.
        game.wait_for(lambda: "GamePanel(Clone)/Guide_Equipment/Spot" in game.paths(), 30)
        for step in ("GamePanel(Clone)/Guide_Equipment/Spot", "EquPanel(Clone)/EquipGuide/Item",
                     "EquiMsgPanel(Clone)/Guide/Spot", "EquPanel(Clone)/EquipGuide/Close"):
            game.do("wait 1.2")
            game.do(f"tap {step}")
        game.do("wait 0.5")

        # Three orcs wait at home; the way north leads over the bridge into room 1.
        game.fight(lambda state: not state["enemies"] or state["hero"]["pos"][2] > 14, 60)
        game.walk_to(0, 33)
        game.walk_to(0, 44)

        # He takes the glaive from his bag, the last of the three blades that a new player has.
        game.do("tap GamePanel(Clone)/Bt_Group/Button_Bag")
        game.do("wait 0.5")
        game.do("tap EquPanel(Clone)/Body/Scroll/Content/Equipment/Cell1")
        game.do("wait 0.5")
        game.do("tap EquiMsgPanel(Clone)/Card/Window/Buttons/Equip")
        game.do("wait 0.5")
        while game.state()["panels"] != ["GamePanel"]:
            game.do("key back")
            game.do("wait 0.3")
        game.fight(lambda state: state["room"] == 1 and state["panels"] == ["GamePanel"]
                   and sum(math.dist(e["pos"], state["hero"]["pos"]) < 8 for e in state["enemies"]) >= 2, 60)
        game.do("wait 0.4")  # as an orc bursts, the glaive flies on to the next
        game.shot("fight")

        # Kills bring the next level, if they have not yet.
        game.fight(lambda state: game.level_up_shown, 120)

        game.do("tap GamePanel(Clone)/Button_Set")
        game.do("wait 0.6")
        game.shot("settings")
        game.do("key back")

        # Far beyond his rooms (staged, as a walk there would take long), he falls, and the revive ring counts down.
        game.do("place -23.1 0 340.1")
        game.wait_for(lambda: game.state()["panels"][-1:] == ["RevivePanel"], 120)
        game.do("wait 2.5")
        game.shot("revive")
        game.do("tap RevivePanel(Clone)/Window/Body/Home")
        game.do("wait 1")
        game.quit()


if __name__ == "__main__":
    main()
