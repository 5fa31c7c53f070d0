"""Builds finished models, in the game's space, from a recipe file."""
import random
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from . import decals
from .assembly import Assembly, Context
from .recipe import SECTIONS, blame, check_keys, fail, load, merge
from .rig import SHIFT, Skeleton, read_clips, read_skeleton
from .values import Options, Scope


@dataclass
class Model:
    """The arrays are indexed by triangle, then corner. A corner follows two joints."""
    name: str
    corners: np.ndarray
    colors: np.ndarray  # sRGB, and the share that takes no tint
    joints: np.ndarray
    weights: np.ndarray
    skeleton: Skeleton
    clips: dict
    marks: list = ()  # (kind, centre, radius)


def build_models(bench, file, given=None):
    """The model of a recipe, or one for each of its variants. `given` picks variants, and has named values for each."""
    recipe = load(bench, file)
    with blame(recipe):
        if "variants" not in recipe:
            return [_build(Path(file).stem, recipe)]
        for name, variant in recipe["variants"].items():
            check_keys(variant, SECTIONS - {"extends", "variants"})
            if Path(name).name != name:
                fail(name, "a variant's name has no folder")
        variants = recipe["variants"]
        given = given or dict.fromkeys(variants, ())
        for name in given.keys() - variants.keys():
            fail(variants, f"no variant '{name}'")
        return [_build(str(name), merge(recipe, variants[name]), known) for name, known in given.items()]


def _build(name, recipe, known=()):
    scope = Scope(random.Random(str(recipe.get("seed", name))), recipe.get("let", ()), known)
    skeleton = read_skeleton(recipe.get("bones", {}), scope)
    clips = read_clips(recipe.get("clips", {}), skeleton, scope)
    mesh = Assembly(recipe.get("parts", {}), skeleton.names).group(recipe.get("shapes", []), Context(scope))
    pieces = [piece.without_slivers() for piece in mesh.pieces + decals.lay(mesh)]
    if not any(len(piece.corners) for piece in pieces):
        fail(recipe, f"'{name}' has no shapes")
    joints, weights = map(np.concatenate, zip(*(_skin(piece, skeleton) for piece in pieces)))
    scale = Options(recipe, scope).number("scale", 1)
    if scale <= 0:
        fail(recipe["scale"], "'scale' must be above 0")
    skeleton.joints *= scale
    for clip in clips.values():
        clip.poses[:, :, SHIFT] *= scale
    return Model(name, np.concatenate([piece.corners for piece in pieces]) * scale,
                 np.concatenate([piece.colors for piece in pieces]).clip(0, 1), joints, weights, skeleton, clips,
                 [(kind, centre * scale, radius * scale) for kind, centre, radius in mesh.marks])


def _skin(piece, skeleton):
    """A piece with several bones passes from each to the next along its length."""
    chain = np.array([skeleton.names.index(bone) for bone in piece.bones if skeleton.names] or [0])
    position = (piece.along.clip(0, 1) * (len(chain) - 1)).round(3)
    low = np.floor(position).astype(int)
    first, second = chain[low], chain[np.minimum(low + 1, len(chain) - 1)]
    share = np.where(first == second, 0, position - low)
    return np.stack([first, np.where(share > 0, second, 0)], axis=-1), np.stack([1 - share, share], axis=-1)
