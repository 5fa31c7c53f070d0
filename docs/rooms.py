#!/usr/bin/python3
"""Draws docs/rooms.jpg: every room of the overworld from the play camera, without the HUD, a region to a row.

    docs/rooms.py [--keep DIR]

Run by hand after a build. It plays through build/talvor-drive on a save that has every room open; with --keep the
full-size PNGs stay in DIR.

A room brings its enemies out when the hero comes within 35 of its middle and takes them away beyond 45, so each
picture is taken thus: the camera settles behind the hero where he stands; he steps beyond 45, to one side and then the
other frame by frame, so that the camera, which glides after him, stays where it was, until the numbers that rose over
the fight are gone; and then he stands 36 above the room's middle, too far for the enemies to come back, while the
picture is drawn.
"""

import argparse
import contextlib
import json
import math
import pathlib
import sqlite3
import subprocess
import sys
import tempfile

import yaml
from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parent.parent
SIZE = (720, 1280)
TILE = 284  # wide: seven to a row
COLUMNS = 7
SPACING = 50  # between the middles of neighbouring rooms, as bake/overworld/layout.py has it
AHEAD = 4  # of the middle, where the camera settles behind the hero
SETTLE = 3  # seconds
BEYOND, ABOVE = 46, 36
HOPS = 20  # of two frames: the numbers that rose over the fight are gone by then


def rooms():
    """Each region's rooms with their middles, in the order that they are met."""
    regions = yaml.safe_load((ROOT / "assets/overworld/layout.yaml").read_text())
    x = z = 0.0
    placed = {}
    for region, entries in regions.items():
        for number, entry in entries.items():
            if number:
                way = math.radians(entry["way"])
                x, z = x + SPACING * math.sin(way), z + SPACING * math.cos(way)
            placed.setdefault(region, []).append((number, x, z))
    return placed


def save_with_every_room_open(folder: pathlib.Path):
    prices = json.loads((ROOT / "build/resources/data/RoomUnlock.json").read_text())
    for room in prices["roomDatas"]:
        room["curry"] = room["need"]
    # Past the opening, with every keeper at home freed; unarmed, and not yet flying, which brings the blade spirit, so
    # that no blade is in flight; and too sturdy to fall.
    values = {
        "Talvor_GDRP": 1, "Talvor_Skill_All": 1, "Talvor_Random_Skill": 1, "Talvor_Gift": 1, "Talvor_Box": 1,
        "Talvor_Compose": 1, "Talvor_PlayerLevel": 66, "Talvor_HP_Max": 100_000_000,
        "Talvor_roomList": json.dumps(prices), "Talvor_Equipment": json.dumps({"data": [{}] * 6}),
    }
    with contextlib.closing(sqlite3.connect(folder / "save.db")) as db, db:
        db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
        db.executemany("INSERT INTO prefs VALUES (?, ?)", values.items())


class Game:
    def __init__(self, save: pathlib.Path, log):
        self.process = subprocess.Popen(
            [ROOT / "build/talvor-drive", "--save-dir", save, "--size", "x".join(map(str, SIZE))],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)

    def do(self, command: str) -> dict:
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def home(self):
        """Closes whatever offer has come up."""
        for _ in range(8):
            if self.do("state")["panels"] == ["GamePanel"]:
                return
            self.do("key back")
            self.do("wait 0.4")
        sys.exit(f"stuck on {self.do('state')['panels']}")

    def picture(self, x: float, z: float, png: pathlib.Path):
        self.do(f"place {x:.2f} 0 {z + AHEAD:.2f}")
        self.do(f"wait {SETTLE}")
        self.home()
        for _ in range(HOPS):
            for side in (1, -1):
                self.do(f"place {x + side * BEYOND:.2f} 0 {z:.2f}")
        self.do(f"place {x:.2f} {ABOVE} {z:.2f}")
        answer = self.do(f"shot {png}")
        if not answer["ok"]:
            sys.exit(answer["error"])
        self.do(f"place {x:.2f} 0 {z:.2f}")

    def quit(self):
        self.process.stdin.close()
        self.process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--keep", type=pathlib.Path, help="keep the full-size pictures here")
    arguments = parser.parse_args()
    regions = rooms()
    height = round(TILE * SIZE[1] / SIZE[0])
    sheet = Image.new("RGB", (TILE * COLUMNS, height * len(regions)), "white")
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        keep = arguments.keep or scratch
        keep.mkdir(parents=True, exist_ok=True)
        (scratch / "save").mkdir()
        save_with_every_room_open(scratch / "save")
        with (keep / "log.txt").open("w") as log:
            game = Game(scratch / "save", log)
            game.do("wait 5")  # an offer comes up after some seconds
            game.home()
            game.do("drag 360 300 360 420 0.3")  # once he has walked, the camera no longer turns after him
            game.do("hide GamePanel(Clone)")  # the world alone
            for row, numbers in enumerate(regions.values()):
                for column, (number, x, z) in enumerate(numbers):
                    png = keep / f"Room_{number}.png"
                    game.picture(x, z, png)
                    tile = Image.open(png).convert("RGB").resize((TILE, height), Image.LANCZOS)
                    sheet.paste(tile, (column * TILE, row * height))
                    print(png.name, file=sys.stderr)
            game.quit()
    sheet.save(ROOT / "docs/rooms.jpg", quality=80, optimize=True, progressive=True)


if __name__ == "__main__":
    main()
