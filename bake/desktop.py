"""The icon of the desktop entry."""
from job import Job
from sprites import SOURCES, Library, render

ICON = "assets/desktop/icon.svg"


def make_icon(bench):
    for sprite, picture in render(bench, Library(bench, SOURCES), ICON):
        picture.save(bench.output(f"desktop/{sprite.name}.png"))


def jobs(root):
    if (root / ICON).exists():
        yield Job("icon", make_icon)
