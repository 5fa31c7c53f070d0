"""The shapes of the recipe language. Each reads its options and returns an unpainted piece."""
import numpy as np

from .geometry import anticlockwise, resample, spline, triangulate, unit, waves
from .mesh import Piece


def loft(rings, along=None, closed=True, caps=(True, True)):
    """Joins rings of points. Seen from their end, they run from +z towards +x when stacked upwards."""
    rings = np.asarray(rings, dtype=float)
    count, sides = rings.shape[:2]
    triples = []
    for ring in range(count - 1):
        for side in range(sides if closed else sides - 1):
            a, b = ring * sides + side, ring * sides + (side + 1) % sides
            triples += [(a, b, b + sides), (a, b + sides, a + sides)]
    last = (count - 1) * sides
    for side in range(1, sides - 1):
        triples += [(0, side + 1, side)] * caps[0] + [(last, last + side, last + side + 1)] * caps[1]
    along = np.linspace(0, 1, count) if along is None else along
    triples = np.array(triples)
    return Piece(rings.reshape(-1, 3)[triples], np.repeat(along, sides)[triples])


def _spread(values):
    return (values - values.min()) / max(np.ptp(values), 1e-9)


def _revolve(options, profile, sides, caps=(True, True), along=None):
    """Turns (radius, y) points about y. A whole turn has a face to the front; an `arc` is centred on the back."""
    sides = options.count("sides", sides, least=1 if "arc" in options else 3)
    whole = "arc" not in options
    if whole:
        angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    else:
        angles = np.pi + np.radians(options.number("arc")) * np.linspace(-0.5, 0.5, sides + 1)
    reach = np.where(np.arange(len(angles)) % 2, options.number("star", 1), 1)
    rings = [np.stack([radius * reach * np.sin(angles), np.full(len(angles), y), radius * reach * np.cos(angles)], 1)
             for radius, y in profile]
    return loft(rings, along, whole, caps if whole and not options.number("open", 0) else (False, False))


def lathe(options):
    return _revolve(options, options.points("lathe", 2), 8)


def cylinder(options):
    radius, height = options.vector("cylinder", 2)
    return _revolve(options, [(radius, 0), (radius * options.number("taper", 1), height)], 8)


def cone(options):
    radius, height = options.vector("cone", 2)
    return _revolve(options, [(radius, 0), (0, height)], 5)


def sphere(options):
    latitudes = np.pi * np.linspace(*options.vector("span", 2, [0, 1]), options.count("rings", 4, least=1) + 1)
    profile = np.stack([np.sin(latitudes), -np.cos(latitudes)], 1).round(9)
    piece = _revolve(options, profile, 8)
    piece.corners = piece.corners * options.vector("sphere", 3)
    return piece


def torus(options):
    radius, thickness = options.vector("torus", 2)
    angles = np.linspace(-np.pi, np.pi, options.count("rings", 4, least=3) + 1)
    profile = np.stack([radius + thickness * np.cos(angles), thickness * np.sin(angles)], 1)
    return _revolve(options, profile, 10, (False, False))


def gem(options):
    """An icosahedron: the cheapest round thing, and with `jitter` a rock or a crown of leaves."""
    angles = np.arange(5) * 2 * np.pi / 5
    rings = [np.stack([radius * np.sin(angles + shift), np.full(5, y), radius * np.cos(angles + shift)], 1)
             for radius, y, shift in ((0, -1, 0), (0.894, -0.447, 0), (0.894, 0.447, -np.pi / 5), (0, 1, 0))]
    piece = loft(rings, caps=(False, False)).without_slivers()
    corners = piece.corners
    for _ in range(min(options.count("detail", 0), 3)):
        points = np.concatenate([corners, unit(corners + np.roll(corners, -1, axis=1))], axis=1)
        corners = points[:, [[0, 3, 5], [3, 1, 4], [5, 4, 2], [3, 4, 5]]].reshape(-1, 3, 3)
    return Piece(corners * options.vector("gem", 3), _spread(corners[..., 1]))


def box(options):
    half = options.vector("box", 3) / 2
    bevel = min(options.number("bevel", 0), *half)
    x, y, z = half - bevel
    rings = [[(sx * (x + out * wide), height, sz * (z + out * (1 - wide)))
              for sx, sz, wide in ((1, 1, 0), (1, 1, 1), (1, -1, 1), (1, -1, 0),
                                   (-1, -1, 0), (-1, -1, 1), (-1, 1, 1), (-1, 1, 0))]
             for height, out in ((-half[1], 0), (-y, bevel), (y, bevel), (half[1], 0))]
    piece = loft(rings, _spread(np.array(rings)[:, 0, 1]))
    piece.corners[..., [0, 2]] *= 1 + (options.vector("taper", 2, 1) - 1) * piece.along[..., None]
    return piece


def tube(options):
    path = options.points("tube", 3)
    path = spline(path, options.count("smooth", 1, least=1))
    radii = resample(np.atleast_1d(options.array("radius", 0.1)), np.linspace(0, 1, len(path)))
    sides = options.count("sides", 5, least=3)
    angles = (np.arange(sides)[:, None] + 0.5 * (sides != 4 or "flat" not in options)) * 2 * np.pi / sides
    steps = unit(np.diff(path, axis=0))
    tangents = unit(np.vstack([steps[:1], steps[:-1] + steps[1:], steps[-1:]]))
    across = np.array([1.0, 0, 0] if abs(tangents[0][0]) < 0.8 else [0, 0, 1.0])
    rings = []
    for point, tangent, radius in zip(path, tangents, radii):
        across = unit(across - tangent * (across @ tangent))
        front = np.cross(across, tangent) * options.number("flat", 1)
        rings.append(point + radius * (np.sin(angles) * across + np.cos(angles) * front))
    return loft(rings, caps=(not options.number("open", 0),) * 2)


def outline(options, key, sides=8):
    """Flat anticlockwise points: those given, or an ellipse of the given radii, which `star` makes pointed."""
    if options.array(key).ndim == 2:
        return anticlockwise(options.points(key, 2, least=3))
    sides = options.count("sides", sides, least=3)
    angles = np.arange(sides) * 2 * np.pi / sides
    reach = np.where(np.arange(sides) % 2, options.number("star", 1), 1)[:, None]
    return np.stack([-np.sin(angles), np.cos(angles)], 1) * reach * options.vector(key, 2)


def _at_depth(points, z):
    return np.column_stack([points, np.full(len(points), z)])


def sheet(options):
    points = outline(options, "sheet")
    triples = triangulate(points)
    return Piece(_at_depth(points, 0)[triples], _spread(points[:, 1])[triples])


def extrude(options):
    points, half = outline(options, "extrude"), options.number("depth", 0.1) / 2
    centre, triples = points.mean(axis=0), triangulate(points)
    face = centre + (points - centre) * (1 - options.number("bevel", 0))
    back, front = _at_depth(face, -half), _at_depth(face, half)
    rings = [back, _at_depth(points, 0), front] if "bevel" in options else [back, front]
    corners = np.concatenate([loft(rings, caps=(False, False)).corners, front[triples], back[triples[:, ::-1]]])
    return Piece(corners, _spread(corners[..., 1]))


def disc(options):
    """Lies flat and faces up. With `hole` it is a ring."""
    points = outline(options, "disc", 12)
    ragged = options.number("ragged", 0)
    if ragged:
        points = points * (1 + ragged * waves(options.random, 2, 2.5)(unit(points)))[:, None]
    rim = np.column_stack([points[:, 0], np.zeros(len(points)), -points[:, 1]])
    if "hole" in options:
        return loft([rim * options.number("hole"), rim], caps=(False, False)).flipped()
    triples = triangulate(points)
    return Piece(rim[triples], _spread(rim[:, 2])[triples])


def ribbon(options):
    """A flat strip along (x, z) points: a path or a stream."""
    path = spline(options.points("ribbon", 2), options.count("smooth", 4, least=1))
    widths = resample(np.atleast_1d(options.array("width", 2)), np.linspace(0, 1, len(path)))
    ragged, rings = options.number("ragged", 0), []
    for (x, z), (dx, dz), width in zip(path, unit(np.gradient(path, axis=0)), widths):
        left, right = (width / 2 * (1 + options.random.uniform(-ragged, ragged)) for _ in range(2))
        rings.append([(x + dz * right, 0, z - dx * right), (x - dz * left, 0, z + dx * left)])
    return loft(rings, closed=False, caps=(False, False))


def _rim(options, key):
    """The edge of a terrace. It depends on `seed` alone, so a terrain and its cliff fit each other."""
    sides = options.count("sides", 48, least=8)
    angles = np.arange(sides) * 2 * np.pi / sides
    directions = np.stack([np.sin(angles), np.zeros(sides), np.cos(angles)], 1)
    power = 2 + 6 * options.number("square", 0)
    reach = options.number(key) / (np.abs(directions) ** power).sum(axis=1) ** (1 / power)
    bulges = np.random.RandomState(options.count("seed", 0)).uniform(0, 1, sides)
    return directions * (reach + options.number("ragged", 0) * (2 * bulges + np.roll(bulges, 1)) / 3)[:, None]


def terrain(options):
    """A level floor of uneven facets, whose gradient runs in soft patches."""
    rim = _rim(options, "terrain")
    count = options.count("rings", 6, least=1)
    rings = [rim[:1] * 0]
    for ring in range(1, count + 1):
        sides = max(5, len(rim) * ring // count)
        points = resample(np.vstack([rim, rim[:1]]), np.arange(sides) / sides) * ring / count
        shake = np.array([[options.random.uniform(-1, 1), 0, options.random.uniform(-1, 1)] for _ in points])
        rings.append(points + shake * options.number("terrain") / count * 0.22 * (ring < count))
    corners = np.array([triangle for inner, outer in zip(rings, rings[1:]) for triangle in _stitch(inner, outer)])
    return Piece(corners, 0.5 + 0.5 * waves(options.random, 3, options.number("patch", 18))(corners))


def _stitch(inner, outer):
    """Triangles between two rings of different lengths."""
    i = o = 0
    while i < len(inner) or o < len(outer):
        a, b = inner[i % len(inner)], outer[o % len(outer)]
        if o < len(outer) and (i == len(inner) or (o + 0.5) / len(outer) <= (i + 0.5) / len(inner)):
            o += 1
            yield a, b, outer[o % len(outer)]
        else:
            i += 1
            yield a, b, inner[i % len(inner)]


def cliff(options):
    """Falls from a terrain's edge through (outward, y, roughness) steps."""
    rim, rings = _rim(options, "cliff"), []
    for outward, y, rough in options.points("steps", 3):
        shake = np.array([[options.random.uniform(-rough, rough) for _ in range(2)] for _ in rim])
        rings.append(rim + unit(rim) * (outward + shake[:, :1]) + np.array([0, 1, 0]) * (y + 0.6 * shake[:, 1:]))
    return loft(rings, caps=(False, False)).flipped()


ROUND = {"sides", "arc", "open", "star"}
FLAT = {"sides", "star"}
EDGE = {"sides", "square", "ragged"}
# Each shape with the options that it takes.
SHAPES = {shape.__name__: (shape, options) for shape, options in (
    (box, {"bevel", "taper"}), (sphere, ROUND | {"rings", "span"}), (gem, {"detail"}), (cylinder, ROUND | {"taper"}),
    (cone, ROUND), (lathe, ROUND), (torus, ROUND | {"rings"}), (tube, {"radius", "sides", "smooth", "flat", "open"}),
    (extrude, FLAT | {"depth", "bevel"}), (sheet, FLAT), (disc, FLAT | {"ragged", "hole"}),
    (ribbon, {"width", "smooth", "ragged"}), (terrain, EDGE | {"rings", "patch"}), (cliff, EDGE | {"steps"}),
)}
