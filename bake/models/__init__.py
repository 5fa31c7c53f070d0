"""Bakes the recipes in assets/models/ to glTF. docs/models.md describes the recipe language."""
from pathlib import Path

from job import Job, sources

from . import gltf, portraits
from .model import build_models
from .recipe import FOLDER, LIBRARY

PORTRAYED = "Monsters"  # each model in this folder also becomes the sprite "Monsters/<name>"


def jobs(root):
    for name in sources(root, FOLDER, "*.yaml"):
        if not name.startswith(f"{LIBRARY}/"):
            yield Job(name, make, (name,))
    if files := sources(root, f"{FOLDER}/{PORTRAYED}", "*.yaml"):
        yield Job("portraits", portraits.make_atlas, (PORTRAYED, tuple(files)))


def make(bench, name):
    folder = Path(name).parent.relative_to("assets")
    for model in build_models(bench, name):
        bench.output(f"{folder}/{model.name}.glb").write_bytes(gltf.encode(model))
