#!/usr/bin/python3
"""Draws model recipes on a contact sheet, without the game.

  bake/preview.py Monsters/Orc Monsters/Bat   from the front, the side, the back and the play camera
  bake/preview.py Monsters/Orc --clips        a row of frames for each clip, or for those named
  bake/preview.py Monsters --play             a whole folder, as large as the play camera shows it
  bake/preview.py meadow --at 0,0 9,15        a region's rooms from above, and the screen of a hero at each x,z
"""
import argparse
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from job import BakeError, Workbench
from models.model import build_models
from models.raster import draw, posed
from models.recipe import FOLDER
from overworld import build_rooms, layout

ROOT = Path(__file__).resolve().parent.parent
GRASS, SKY = (170, 205, 135), (160, 208, 240)
PLAY_PITCH, PLAY_DISTANCE, PLAY_PIXELS = 52, 22.7, 44  # pixels to a unit at the hero
SCREEN = (720, 1280)
CELL = 300


def picture(corners, model, size, *view, background=GRASS):
    return Image.alpha_composite(Image.new("RGBA", size, background), draw(corners, model.colors, size, *view))


def labelled(cell, text):
    ImageDraw.Draw(cell).text((4, 3), text, fill=(20, 25, 40))
    return cell


def close_up(model, corners, pitch, yaw, size=CELL, margin=1.15):
    low, high = model.corners.min(axis=(0, 1)), model.corners.max(axis=(0, 1))
    extent = (high - low).max()
    return picture(corners, model, (size, size), (low + high) / 2, size / margin / extent, pitch, yaw, extent * 6)


def play_view(model, yaw, size):
    return picture(posed(model, "Idle"), model, (size, size), (0, 1.2, 0), PLAY_PIXELS, PLAY_PITCH, yaw, PLAY_DISTANCE)


def turnaround(model):
    corners = posed(model, "Idle")
    views = [close_up(model, corners, pitch, yaw) for pitch, yaw in ((8, 180), (8, 100), (35, 145), (45, 25))]
    labelled(views[0], f"{model.name}: {len(corners)} triangles, {corners[..., 1].max():.1f} tall")
    return [*views, play_view(model, 160, CELL)]


def film_strip(model, clip, frames=8):
    return [labelled(close_up(model, posed(model, clip, share), 20, 125, 190, 1.6), f"{model.name} {clip} {share:.2f}")
            for share in np.linspace(0, 1, frames)]


def room_views(model, spots):
    reach = np.abs(model.corners[..., [0, 2]]).max()
    above = picture(model.corners, model, (960, 960), (0, 0, 0), 480 / reach, 60, 0, 200, background=SKY)
    screens = [picture(model.corners, model, SCREEN, (x, 0, z), PLAY_PIXELS, PLAY_PITCH, 0, PLAY_DISTANCE,
                       background=SKY) for x, z in spots]
    return [labelled(above, f"{model.name}: {len(model.corners)} triangles"),
            *(screen.resize((540, 960), Image.LANCZOS) for screen in screens)]


def contact_sheet(rows):
    sheet = Image.new("RGB", (max(sum(cell.width for cell in row) for row in rows), sum(row[0].height for row in rows)),
                      GRASS)
    y = 0
    for row in rows:
        for index, cell in enumerate(row):
            sheet.paste(cell, (sum(before.width for before in row[:index]), y))
        y += row[0].height
    return sheet


def find_models(names):
    for name in names:
        if (ROOT / layout.FOLDER / f"{name}.yaml").is_file():
            yield from (model for _, model in build_rooms(Workbench(ROOT, None), name))
            continue
        path = ROOT / FOLDER / name.removeprefix(f"{FOLDER}/").removesuffix(".yaml")
        for file in sorted(path.glob("*.yaml")) if path.is_dir() else [Path(f"{path}.yaml")]:
            yield from build_models(Workbench(ROOT, None), str(file.relative_to(ROOT)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("recipes", nargs="+", help=f"recipes or folders below {FOLDER}")
    parser.add_argument("--clips", nargs="*")
    parser.add_argument("--play", action="store_true")
    parser.add_argument("--at", nargs="*", type=lambda spot: [float(word) for word in spot.strip("()").split(",")],
                        help="write a negative x as '(-9,15)'")
    parser.add_argument("-o", "--out", default="preview.png")
    options = parser.parse_args()
    try:
        models = list(find_models(options.recipes))
    except BakeError as error:
        return str(error)
    if options.play:
        cells = [labelled(play_view(model, 155, 200), model.name) for model in models]
        rows = [cells[start:start + 6] for start in range(0, len(cells), 6)]
    elif options.clips is not None:
        rows = [film_strip(model, clip) for model in models for clip in options.clips or model.clips]
    elif options.at is not None:
        rows = [room_views(model, options.at) for model in models]
    else:
        rows = [turnaround(model) for model in models]
    if not rows:
        return "nothing to draw"
    contact_sheet(rows).save(options.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
