"""Reads SVG sources into sprites of plain SVG: references are copied in, colours resolved and tones painted."""
import posixpath
import re
from dataclasses import dataclass
from pathlib import PurePosixPath
from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement
from xml.parsers import expat

from job import BakeError

from . import atlas, tone

DENSITY = 1.5  # pixels to a canvas unit
VARIABLE = re.compile(r"var\((--[\w-]+)(?:,\s*([^)]*))?\)")
DECLARATION = re.compile(r"(--[\w-]+)\s*:\s*([^;]+);?")
LINK = re.compile(r"url\(#([^)]+)\)")


class Node(Element):
    """An element that knows its file and line."""
    file = place = ""


@dataclass
class Sprite:
    name: str
    place: str
    view: list
    size: list
    border: list
    pixels: tuple
    drawing: Element


def parse(path, file):
    builder, parser = ElementTree.TreeBuilder(element_factory=Node), expat.ParserCreate()

    def start(tag, attributes):
        node = builder.start(tag, {name.removeprefix("xlink:"): value for name, value in attributes.items()})
        node.file, node.place = file, f"{file}:{parser.CurrentLineNumber}"

    parser.StartElementHandler, parser.EndElementHandler, parser.CharacterDataHandler = start, builder.end, builder.data
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise BakeError(f"{file}:{error.lineno}: {expat.ErrorString(error.code)}") from None
    return builder.close()


class Library:
    """The sources that one atlas reads."""

    def __init__(self, bench, folder):
        self.bench, self.shared, self.files = bench, f"{folder}/shared.svg", {}
        self.style = bench.source(f"{folder}/style.css").read_text()
        self.palette = dict(DECLARATION.findall(self.style))
        self.painter = tone.Painter(self.palette)
        self.linked = {}

    def load(self, file):
        """A file's root and its elements by id."""
        if file not in self.files:
            root = parse(self.bench.source(file), file)
            self.files[file] = root, {node.get("id"): node for node in root.iter() if node.get("id")}
        return self.files[file]

    def sprites(self, file):
        root, _ = self.load(file)
        symbols = root.findall("symbol")
        if not symbols:
            return [self.sprite(PurePosixPath(file).stem, root, root)]
        return [self.sprite(symbol.get("id"), symbol, root) for symbol in symbols]

    def sprite(self, name, node, root):
        def numbers(key, default):
            text = node.get(key, root.get(key))
            try:
                values = default if text is None else [float(word) for word in text.split()]
            except ValueError:
                values = []
            if len(values) != len(default):
                raise BakeError(f"{node.place}: {key} takes {len(default)} numbers")
            return values

        if not name:
            raise BakeError(f"{node.place}: a symbol needs an id")
        view = numbers("viewBox", [0] * 4)
        size, border = numbers("data-size", view[2:]), numbers("data-border", [0] * 4)
        pixels = tuple(round(side * numbers("data-density", [DENSITY])[0]) for side in size)
        if not all(0 < side <= atlas.LARGEST for side in pixels):
            raise BakeError(f"{node.place}: '{name}' needs a viewBox that gives 1 to {atlas.LARGEST} pixels a side")
        if border[0] + border[2] > size[0] or border[1] + border[3] > size[1]:
            raise BakeError(f"{node.place}: the border of '{name}' is larger than the sprite")
        drawing = self.painter.paint(self.expand(node, self.palette, ()), *numbers("data-ink", tone.INK_WIDTHS))
        return Sprite(name, node.place, view, size, border, pixels, drawing)

    def find(self, node, reference):
        """The target of `#id` (in the node's file, else in the shared one) or of `other.svg#id`."""
        path, _, name = reference.partition("#")
        files = [node.file, self.shared]
        if path:
            files = [posixpath.normpath(posixpath.join(posixpath.dirname(node.file), path))]
        for file in files:
            if (self.bench.root / file).is_file() and name in self.load(file)[1]:
                return self.load(file)[1][name]
        raise BakeError(f"{node.place}: nothing is named '{reference}'")

    def expand(self, node, variables, above):
        """A copy of the node without `use` and `var()`."""
        if node in above:
            raise BakeError(f"{node.place}: '{node.get('id')}' uses itself")
        above += (node,)

        def value(match):
            found = variables.get(match[1], match[2])
            if found is None:
                raise BakeError(f"{node.place}: {match[1]} is not set")
            return found

        attributes = {key: VARIABLE.sub(value, text) for key, text in node.attrib.items() if key != "id"}
        variables = variables | dict(DECLARATION.findall(attributes.get("style", "")))
        attributes = {key: LINK.sub(lambda match: self.link(node, match[1], variables, above), text)
                      for key, text in attributes.items()}
        copy = Node("g" if node.tag in ("use", "symbol", "svg") else node.tag, attributes)
        copy.place, copy.text, copy.tail = node.place, node.text, node.tail
        children = [child for child in node if child.tag != "defs"]
        if node.tag == "use":
            children = [self.find(node, copy.attrib.pop("href", ""))]
            copy.set("transform", f"{copy.get('transform', '')} translate({copy.get('x', 0)} {copy.get('y', 0)})".strip())
        copy.extend([self.expand(child, variables, above) for child in children])
        return copy

    def link(self, node, name, variables, above):
        """Gradients, clips, masks and filters take the colours of their user, so each colouring is its own copy."""
        copy = self.expand(self.find(node, f"#{name}"), variables, above)
        copy = self.linked.setdefault(ElementTree.tostring(copy), copy)
        return f"url(#{copy.attrib.setdefault('id', f'link{len(self.linked)}')})"

    def document(self, size, placed):
        """One SVG picture of the sprites, each at its corner."""
        root = Element("svg", xmlns="http://www.w3.org/2000/svg", width=str(size[0]), height=str(size[1]))
        SubElement(root, "style").text = VARIABLE.sub(lambda match: self.palette[match[1]], self.style)
        SubElement(root, "defs").extend(self.linked.values())
        for sprite, (x, y) in placed:
            SubElement(root, "svg", x=str(x), y=str(y), width=str(sprite.pixels[0]), height=str(sprite.pixels[1]),
                       viewBox=" ".join(map(str, sprite.view)), preserveAspectRatio="none").append(sprite.drawing)
        return ElementTree.tostring(root)
