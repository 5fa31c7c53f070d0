"""Sound effects from the recipes in assets/sounds, and looping music from the ABC tunes in assets/music."""
from job import Job, sources

from . import effects, music


def jobs(root):
    for source in sources(root, "assets/sounds", "*.yaml"):
        yield Job(source, effects.bake, (source,))
    for source in sources(root, "assets/music", "*.abc"):
        yield Job(source, music.bake, (source,))
