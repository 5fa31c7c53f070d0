"""SVG to atlases: each folder of assets/sprites/ becomes an index and its pages. See docs/sprites.md."""
import io
import json
from pathlib import PurePosixPath

from PIL import Image

from job import BakeError, Job, sources

from . import atlas
from .sheet import Library

SOURCES = "assets/sprites"


def render(bench, library, file):
    """The sprites of one file with their pictures, drawn a page at a time."""
    sprites = library.sprites(file)
    for size, places in atlas.pack([sprite.pixels for sprite in sprites]):
        svg = library.document(size, [(sprites[index], at) for index, at in places.items()])
        page = Image.open(io.BytesIO(bench.tool(file, "rsvg-convert", stdin=svg))).convert("RGBA")
        for index, (x, y) in places.items():
            width, height = sprites[index].pixels
            yield sprites[index], page.crop((x, y, x + width, y + height))


def make_atlas(bench, folder, files):
    library = Library(bench, SOURCES)
    drawn = [pair for file in files for pair in render(bench, library, file)]
    seen = {}
    for sprite, _ in drawn:
        first = seen.setdefault(sprite.name.lower(), sprite)
        if first is not sprite:
            raise BakeError(f"{sprite.place}: the name '{sprite.name}' is taken at {first.place}")
    write_atlas(bench, folder, drawn)


def write_atlas(bench, folder, drawn):
    """Packs (sprite, picture) pairs into pages and writes them with their index."""
    pages, entries = [], {}
    for size, places in atlas.pack([sprite.pixels for sprite, _ in drawn]):
        page = Image.new("RGBA", size)
        for index, (x, y) in places.items():
            sprite, picture = drawn[index]
            page.paste(atlas.padded(picture), (x - atlas.PADDING, y - atlas.PADDING))
            entries[sprite.name] = {"page": len(pages), "rect": [x, y, *sprite.pixels], "size": sprite.size,
                                    "border": sprite.border}
        name = f"{folder}_{len(pages)}.png"
        page.save(bench.output(f"sprites/{name}"), compress_level=3)
        pages.append(PurePosixPath(name).name)
    bench.output(f"sprites/{folder}.json").write_text(json.dumps({"pages": pages, "sprites": entries}, sort_keys=True))


def jobs(root):
    folders = {}
    for file in sources(root, SOURCES, "*.svg"):
        folders.setdefault(str(PurePosixPath(file).parent.relative_to(SOURCES)), []).append(file)
    folders.pop(".", None)  # the shared definitions
    for folder, files in folders.items():
        yield Job(folder, make_atlas, (folder, tuple(files)))
