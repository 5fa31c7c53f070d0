#!/usr/bin/python3
"""Draws model recipes on a contact sheet, without the game.

  bake/preview.py Monsters/Orc Monsters/Bat   from the front, the side, the back and the play camera
  bake/preview.py Monsters/Orc --clips        a row of frames for each clip, or for those named
  bake/preview.py Monsters --play             a whole folder, as large as the play camera shows it
  bake/preview.py Rooms/Room_1 --at 0,0 9,15  from above, and the screen of a hero who stands at each x,z
"""
import argparse
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from job import BakeError, Workbench
from models.geometry import face_vectors, rotation, unit
from models.gltf import to_linear
from models.model import build_models
from models.recipe import FOLDER
from models.rig import GROWTH, ROTATION, SHIFT

ROOT = Path(__file__).resolve().parent.parent
SUN = unit(np.array([-0.45, 0.8, -0.4]))
SUN_LIGHT, SKY_LIGHT, GROUND_LIGHT = np.array([[0.62, 0.56, 0.44], [0.48, 0.53, 0.62], [0.34, 0.31, 0.3]])
GRASS, SKY = (170, 205, 135), (160, 208, 240)
PLAY_PITCH, PLAY_DISTANCE, PLAY_PIXELS = 52, 22.7, 44  # pixels to a unit at the hero
SCREEN = (720, 1280)
SAMPLES = 2
CELL = 300


def posed(model, clip=None, share=0.0):
    """The model's triangles at a share of a clip's length."""
    if clip not in model.clips:
        return model.corners
    poses, skeleton, matrices = model.clips[clip].poses, model.skeleton, []
    for pose, parent, offset in zip(poses[round(share * (len(poses) - 1))], skeleton.parents, skeleton.offsets()):
        local = np.eye(4)
        local[:3, :3], local[:3, 3] = rotation(pose[ROTATION]) * (1 + pose[GROWTH]), offset + pose[SHIFT]
        matrices.append(matrices[parent] @ local if parent >= 0 else local)
    matrices = np.array(matrices)[model.joints]
    local = model.corners[:, :, None] - skeleton.joints[model.joints]
    moved = np.einsum("tcjab,tcjb->tcja", matrices[..., :3, :3], local) + matrices[..., :3, 3]
    return (moved * model.weights[..., None]).sum(axis=2)


def draw(corners, colors, size, target, pixels, pitch, yaw=0, distance=PLAY_DISTANCE, background=GRASS):
    """A picture of `target` with `pixels` to a unit there; the model is turned by `yaw` about it."""
    width, height = size[0] * SAMPLES, size[1] * SAMPLES
    corners = (corners - target) @ rotation([0, yaw, 0]).T
    normals = unit(face_vectors(corners))
    light = (GROUND_LIGHT + (SKY_LIGHT - GROUND_LIGHT) * (normals[:, 1:2] + 1) / 2
             + SUN_LIGHT * np.maximum(normals @ SUN, 0)[:, None])
    shades = 255 * (to_linear(colors[..., :3]) * light[:, None]).clip(0, 1) ** (1 / 2.2)
    view = corners @ rotation([pitch, 0, 0]) + (0, 0, distance)
    nearness = 1 / np.maximum(view[..., 2], 1e-3)
    points = view[..., :2] * nearness[..., None] * distance * pixels * SAMPLES * (1, -1) + (width / 2, height / 2)
    low = np.maximum(np.floor(points.min(axis=1)), 0).astype(int)
    high = np.minimum(np.ceil(points.max(axis=1)), (width, height)).astype(int)
    planes = np.concatenate([points, np.ones((len(points), 3, 1))], axis=2)
    visible = (np.linalg.det(planes) > 1e-6) & (view[..., 2] > 0.5).all(axis=1) & (high > low).all(axis=1)
    picture, depth = np.full((height, width, 3), background, dtype=np.uint8), np.zeros((height, width))
    for index, inverse in zip(np.flatnonzero(visible), np.linalg.inv(planes[visible])):
        (x0, y0), (x1, y1) = low[index], high[index]
        weights = (np.arange(x0, x1)[None, :, None] + 0.5) * inverse[0] + (
            (np.arange(y0, y1)[:, None, None] + 0.5) * inverse[1] + inverse[2])
        near = weights @ nearness[index]
        covered = (weights.min(axis=2) >= -1e-9) & (near > depth[y0:y1, x0:x1])
        depth[y0:y1, x0:x1][covered] = near[covered]
        picture[y0:y1, x0:x1][covered] = weights[covered] @ shades[index]
    return Image.fromarray(picture).resize(size, Image.BOX)


def labelled(picture, text):
    ImageDraw.Draw(picture).text((4, 3), text, fill=(20, 25, 40))
    return picture


def close_up(model, corners, pitch, yaw, size=CELL, margin=1.15):
    low, high = model.corners.min(axis=(0, 1)), model.corners.max(axis=(0, 1))
    extent = (high - low).max()
    return draw(corners, model.colors, (size, size), (low + high) / 2, size / margin / extent, pitch, yaw, extent * 6)


def play_view(model, yaw, size):
    return draw(posed(model, "Idle"), model.colors, (size, size), np.array([0, 1.2, 0]), PLAY_PIXELS, PLAY_PITCH, yaw)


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
    above = draw(model.corners, model.colors, (960, 960), np.zeros(3), 480 / reach, 60, 0, 200, SKY)
    screens = [draw(model.corners, model.colors, SCREEN, np.array([x, 0, z]), PLAY_PIXELS, PLAY_PITCH, background=SKY)
               for x, z in spots]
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
