"""The family's look. A shape with `tone="gold"` gets a lit edge, a shaded side and an ink line, and all such shapes
of a sprite share one thick outline. The light comes from the upper left however the shape is turned."""
import colorsys
import itertools
import math
import re
from xml.etree.ElementTree import Element, SubElement

import numpy as np

from job import BakeError

INK_WIDTHS = [2.6, 9]  # the line round each shape, and the one round them all
DEPTH = 7  # of the shaded side
TOWARDS_LIGHT = np.array([-0.62, -0.85])
GEOMETRY = ("d", "points", "x", "y", "width", "height", "rx", "ry", "r", "cx", "cy", "x1", "y1", "x2", "y2")
ROUND = {"stroke-linejoin": "round", "stroke-linecap": "round"}


def shifted(rgb, towards_hue, turn, saturation, value):
    hue, old_saturation, old_value = colorsys.rgb_to_hsv(*rgb)
    if old_saturation < 0.04:
        hue = 0.6
    hue += max(-turn, min(turn, (towards_hue - hue + 0.5) % 1 - 0.5))
    channels = colorsys.hsv_to_rgb(hue % 1, min(saturation(old_saturation), 1), min(value(old_value), 1))
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)


def shade_of(rgb):
    return shifted(rgb, 0.72, 0.028, lambda s: s * 1.02 + 0.13, lambda v: v * 0.8)


def light_of(rgb):
    return shifted(rgb, 0.16, 0.022, lambda s: s * 0.58, lambda v: v * 1.08 + 0.13)


def linear_part(transform):
    matrix = np.identity(2)
    for name, text in re.findall(r"(rotate|scale|matrix)\(([^)]*)\)", transform):
        values = [float(word) for word in text.replace(",", " ").split()]
        if name == "rotate":
            cos, sin = math.cos(math.radians(values[0])), math.sin(math.radians(values[0]))
            matrix = matrix @ [[cos, -sin], [sin, cos]]
        elif name == "scale":
            matrix = matrix @ np.diag([values[0], values[-1]])
        else:
            matrix = matrix @ np.reshape(values[:4], (2, 2)).T
    return matrix


def is_toned(node):
    return any("tone" in inner.attrib for inner in node.iter())


class Painter:
    def __init__(self, palette):
        self.palette, self.ink, self.ids = palette, palette["--line"], itertools.count()

    def paint(self, drawing, line, outline):
        """Replaces the toned shapes. The outline lies under the first of them, above any glow drawn before."""
        first = next((index for index, child in enumerate(drawing) if is_toned(child)), None)
        if first is None:
            return drawing
        pairs = [self.visit(child, np.identity(2), line, outline) for child in drawing[first:]]
        drawing[first:] = [under for _, under in pairs if under is not None] + [painted for painted, _ in pairs]
        return drawing

    def visit(self, node, matrix, line, outline):
        """The painted node, and its part of the outline or None."""
        if not is_toned(node):
            return node, None
        try:
            matrix = matrix @ linear_part(node.get("transform", ""))
            line = float(node.get("ink", line))
            pairs = [self.visit(child, matrix, line, outline) for child in node]
            group = {key: text for key, text in node.attrib.items() if key not in GEOMETRY + ("tone",)}
            painted, under = Element("g", group), Element("g", group)
            if "tone" in node.attrib:
                self.shape(node, [child for child, _ in pairs], matrix, line, outline, painted, under)
            else:
                painted.extend([child for child, _ in pairs])
                under.extend([child for _, child in pairs if child is not None])
        except (ValueError, IndexError, np.linalg.LinAlgError):
            raise BakeError(f"{node.place}: a bad transform, ink, depth or thick") from None
        return painted, under if line and outline else None

    def sheen(self, parent, rgb, towards_light):
        """A paint of the colour that brightens a little towards the light."""
        name = f"sheen{next(self.ids)}"
        x, y = towards_light / np.linalg.norm(towards_light) / 2
        gradient = SubElement(parent, "linearGradient", id=name, x1=f"{0.5 + x:.2f}", y1=f"{0.5 + y:.2f}",
                              x2=f"{0.5 - x:.2f}", y2=f"{0.5 - y:.2f}")
        SubElement(gradient, "stop", {"stop-color": shifted(rgb, 0.16, 0.014, lambda s: s * 0.84, lambda v: v + 0.09)})
        SubElement(gradient, "stop", {"stop-color": shifted(rgb, 0.72, 0.01, lambda s: s + 0.04, lambda v: v * 0.96),
                                      "offset": "1"})
        return f"url(#{name})"

    def shape(self, node, details, matrix, line, outline, painted, under):
        colour = self.palette.get(f"--{node.get('tone')}", node.get("tone")).strip()
        if not re.fullmatch(r"#[0-9a-fA-F]{6}", colour):
            raise BakeError(f"{node.place}: the tone '{colour}' is neither in the palette nor #rrggbb")
        rgb = [channel / 255 for channel in bytes.fromhex(colour[1:])]
        # Lines and shading thin out more slowly than a shape that is scaled down.
        scale = math.sqrt(abs(np.linalg.det(matrix)))
        towards_light = np.linalg.solve(matrix, TOWARDS_LIGHT) * scale ** 0.7
        line, outline = line / scale ** 0.6, outline / scale ** 0.85
        geometry = {key: text for key, text in node.attrib.items() if key in GEOMETRY}

        def draw(parent, fill="none", stroke="none", width=0, lift=0):
            x, y = towards_light * lift
            SubElement(parent, node.tag, geometry | ROUND | {"stroke-width": f"{width:.2f}"}, fill=fill, stroke=stroke,
                       transform=f"translate({x:.2f} {y:.2f})")

        def clipped(parent, lift):
            name = f"clip{next(self.ids)}"
            draw(SubElement(parent, "clipPath", {"id": name, "clip-rule": node.get("fill-rule", "nonzero")}), lift=lift)
            return SubElement(parent, "g", {"clip-path": f"url(#{name})"})

        if "thick" in node.attrib:
            thick = float(node.get("thick"))
            draw(under, stroke=self.ink, width=thick + line + outline)
            draw(painted, stroke=self.ink, width=thick + 2 * line)
            draw(painted, stroke=shade_of(rgb), width=thick)
            draw(painted, stroke=colour, width=thick * 0.7, lift=thick * 0.14)
            draw(painted, stroke=light_of(rgb), width=thick * 0.22, lift=thick * 0.26)
            return
        depth = float(node.get("depth", DEPTH))
        draw(under, fill=self.ink, stroke=self.ink, width=outline)
        if depth:
            draw(painted, fill=shade_of(rgb))
            inside = clipped(painted, 0)
            draw(inside, fill=light_of(rgb), lift=depth)
            draw(clipped(inside, depth), fill=self.sheen(painted, rgb, towards_light), lift=-(depth * 0.4 + line / 2))
        else:
            draw(painted, fill=colour)
        if details:
            clipped(painted, 0).extend(details)
        draw(painted, stroke=self.ink, width=line)
