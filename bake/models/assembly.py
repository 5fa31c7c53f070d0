"""Turns the entries under `shapes` into a mesh: makes each shape, paints it, places it and copies it."""
import random
from dataclasses import dataclass, replace

import numpy as np

from .geometry import face_vectors, resample, rotation, unit
from .mesh import Decal, Mesh
from .recipe import Map, as_list, blame, check_keys, fail
from .shapes import FLAT, SHAPES, outline
from .values import Options, Scope

MARKS = ("solid", "shade", "halo")
PLACING = {"at", "rot", "scale", "mirror", "ring", "repeat", "step", "each", "scatter", "clear", "if", "let", "seed",
           *MARKS}
PAINTING = {"color", "bands", "top", "vary", "bone", "jitter", "twosided"}
SCATTERING = {"count", "within", "bearing", "centre", "space", "size", "square", "turn", "anywhere"}
SCATTER_TRIES = 40
UP = np.array([0.0, 1.0, 0.0])


@dataclass(frozen=True)
class Context:
    """What an entry takes over from the groups around it."""
    scope: Scope
    colors: np.ndarray = None
    bones: tuple = ()
    clearings: tuple = ()


class Assembly:
    def __init__(self, parts, bones):
        self._parts, self._bones = parts, bones

    def group(self, entries, context):
        mesh = Mesh()
        for entry in as_list(entries):
            with blame(entry):
                mesh.add(self._entry(entry, replace(context, clearings=(*context.clearings, *mesh.clearings))))
        return mesh

    def _entry(self, entry, context):
        kind = self._kind(entry)
        scope = context.scope
        if "seed" in entry:
            scope = Scope(random.Random(Options(entry, scope).count("seed")), outer=scope)
        if entry.keys() & {"at", "rot", "scale", "ring", "step", "scatter"}:
            inside = replace(context, clearings=())
        else:
            inside = context
        mesh = Mesh()
        for names, matrix, offset in _copies(Options(entry, scope), context.clearings):
            options = Options(entry, scope.inner(known=names).inner(entry.get("let", ())))
            if options.value("if", 1):
                mesh.add(self._copy(kind, options, inside).moved(matrix, offset))
        for axis in entry.get("mirror", ""):
            if axis not in "xyz":
                fail(entry["mirror"], "'mirror' needs axes, such as x or xz")
            mesh.add(mesh.mirrored(axis))
        return mesh

    def _kind(self, entry):
        if not isinstance(entry, Map):
            fail(entry, "expected a shape")
        kind = next((key for key in entry if key in SHAPES or key in ("group", "part", "decal")), None)
        if kind is None:
            fail(entry, f"no shape among {', '.join(entry)}")
        if kind != "part":
            own = SHAPES[kind][1] | PAINTING if kind in SHAPES else FLAT if kind == "decal" else set()
            check_keys(entry, {kind, "color", "bone"} | PLACING | own)
        return kind

    def _copy(self, kind, options, context):
        context = replace(context, scope=options.scope)
        if "color" in options:
            context = replace(context, colors=options.colors("color"))
        if "bone" in options:
            chain = as_list(options.entry["bone"])
            context = replace(context, bones=tuple(self._bone(name, options) for name in chain))
        if kind == "group":
            mesh = self.group(options.entry["group"], context)
        elif kind == "part":
            mesh = self._part(options, context)
        elif context.colors is None and "bands" not in options:
            fail(options.entry, "this shape has no colour")
        elif kind == "decal":
            points = outline(options, "decal")
            mesh = Mesh(decals=[Decal(np.column_stack([points, np.zeros(len(points))]), np.array([0.0, 0.0, 1.0]),
                                      context.colors[0], options.entry)])
        else:
            mesh = _shape(kind, options, context)
        if "clear" in options and kind != "ribbon":
            mesh.clearings.append((np.zeros(3), options.number("clear")))
        mesh.marks += [(mark, np.zeros(3), options.number(mark)) for mark in MARKS if mark in options]
        scale = options.vector("scale", 3, 1)
        return mesh.moved(rotation(options.vector("rot", 3, 0)) * scale, options.vector("at", 3, 0))

    def _bone(self, raw, options):
        name = options.scope.word(raw)
        if self._bones and name not in self._bones:
            fail(raw, f"unknown bone '{name}'")
        return name

    def _part(self, options, context):
        name = options.scope.word(options.entry["part"])
        if name not in self._parts:
            fail(options.entry["part"], f"unknown part '{name}'")
        part = self._parts[name]
        if isinstance(part, Map):
            check_keys(part, {"let", "shapes"})
        defaults, entries = (part.get("let", {}), part.get("shapes", [])) if isinstance(part, Map) else ({}, part)
        check_keys(options.entry, {"part", "color", "bone", *PLACING, *defaults})
        given = {key: options.value(key) for key in defaults if key in options and key not in PLACING}
        return self.group(entries, replace(context, scope=options.scope.inner(defaults, given)))


def _shape(kind, options, context):
    piece = SHAPES[kind][0](options).without_slivers()
    piece.bones = context.bones
    if "jitter" in options:
        _jitter(piece, options.vector("jitter", 3), options.random)
    _paint(piece, options, context.colors)
    mesh = Mesh([piece, piece.flipped()] if options.number("twosided", kind == "sheet") else [piece])
    if kind == "ribbon" and "clear" in options:
        mesh.clearings = [(centre, options.number("clear")) for centre in piece.corners.mean(axis=1)]
    return mesh


def _jitter(piece, reach, chance):
    points, index = np.unique(piece.corners.reshape(-1, 3).round(6) + 0.0, axis=0, return_inverse=True)
    shifts = np.array([[chance.uniform(-1, 1) for _ in range(3)] for _ in points]) * reach
    piece.corners = piece.corners + shifts[index].reshape(piece.corners.shape)


def _paint(piece, options, colors):
    if "bands" in options:
        bands = options.colors("bands")
        middle = (piece.along.min(axis=1) + piece.along.max(axis=1)) / 2
        piece.colors[:] = bands[np.clip((middle * len(bands)).astype(int), 0, len(bands) - 1), None]
    else:
        piece.colors = resample(colors, piece.along)
    if "top" in options:
        piece.colors[unit(face_vectors(piece.corners)) @ UP > 0.6] = options.colors("top")[0]
    if "vary" in options:
        vary = options.number("vary")
        piece.colors[..., :3] *= np.array([1 + options.random.uniform(-vary, vary) for _ in piece.along])[:, None, None]


def _copies(options, clearings):
    """For each copy of an entry: the names that it sees, and the matrix and offset that carry it to its place."""
    same, origin = np.eye(3), np.zeros(3)
    if "scatter" in options:
        check_keys(options.entry["scatter"], SCATTERING)
        yield from _scatter(Options(options.entry["scatter"], options.scope), clearings)
    elif "ring" in options:
        count = options.count("ring")
        yield from (({"i": i, "n": count}, rotation([0, 360 * i / count, 0]), origin) for i in range(count))
    elif "repeat" in options:
        count, step = options.count("repeat"), options.vector("step", 3, 0)
        yield from (({"i": i, "n": count}, same, step * i) for i in range(count))
    elif "each" in options:
        items = options.value("each")
        yield from (({"i": i, "n": len(items), "it": item}, same, origin) for i, item in enumerate(items))
    else:
        yield {}, same, origin


def _scatter(options, clearings):
    """Copies on the ground, off the clearings and apart from each other. One that finds no room is left out."""
    chance, count, space = options.random, options.count("count"), options.number("space", 0)
    turn = options.number("turn", 180)
    (near, far), bearings = options.vector("within", 2), options.vector("bearing", 2, [0, 360])
    centre, sizes = options.vector("centre", 2, 0), options.vector("size", 2, 1)
    power = 2 + 6 * options.number("square", 0)
    taken = np.array([(at[0], at[2], radius) for at, radius in clearings if not options.number("anywhere", 0)])
    taken = taken.reshape(-1, 3)
    for i in range(count):
        for _ in range(SCATTER_TRIES):
            angle = np.radians(chance.uniform(*bearings))
            direction = np.array([np.sin(angle), np.cos(angle)])
            direction /= (np.abs(direction) ** power).sum() ** (1 / power)
            x, z = centre + direction * chance.uniform(near ** 2, far ** 2) ** 0.5
            if (np.hypot(taken[:, 0] - x, taken[:, 1] - z) >= taken[:, 2] + space).all():
                taken = np.vstack([taken, (x, z, space)])
                matrix = rotation([0, chance.uniform(-turn, turn), 0]) * chance.uniform(*sizes)
                bearing = float(np.degrees(np.arctan2(x - centre[0], z - centre[1])))
                yield {"i": i, "n": count, "bearing": bearing}, matrix, np.array([x, 0, z])
                break
