"""Bakes the recipes in assets/models/ to glTF. docs/models.md describes the recipe language."""
from pathlib import Path

from job import Job, sources

from . import gltf, portraits
from .model import build_models
from .recipe import FOLDER, LIBRARY

# The atlases that are drawn from models: each has a sprite for every model in a folder.
ATLASES = {"Monsters": ("Monsters", portraits.figure), "Enemy/icon": ("Monsters", portraits.figure),
           "Dialog": ("People", portraits.bust), "Islands": ("Islands", portraits.landscape)}


def jobs(root):
    for name in sources(root, FOLDER, "*.yaml"):
        if not name.startswith(f"{LIBRARY}/"):
            yield Job(name, make, (name,))
    for atlas, (folder, _) in ATLASES.items():
        if files := sources(root, f"{FOLDER}/{folder}", "*.yaml"):
            yield Job(f"portraits {atlas}", make_atlas, (atlas, tuple(files)))


def make_atlas(bench, atlas, files):
    portraits.make_atlas(bench, atlas, files, ATLASES[atlas][1])


def make(bench, name):
    folder = Path(name).parent.relative_to("assets")
    for model in build_models(bench, name):
        bench.output(f"{folder}/{model.name}.glb").write_bytes(gltf.encode(model))
