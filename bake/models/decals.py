"""Lays decals (eyes, mouths, markings) on the pieces behind them, folded over their edges."""
import numpy as np

from .geometry import anticlockwise, clip, face_vectors, triangulate, unit
from .mesh import Piece
from .recipe import fail

LIFT = 0.01  # between a surface and its decal, and between decals that overlap


def lay(mesh):
    """The mesh's decals as pieces. Later ones lie on top, and each moves with the piece that it is on."""
    laid, bounds = [], []
    for decal in mesh.decals:
        centre = decal.outline.mean(axis=0)
        radius = np.linalg.norm(decal.outline - centre, axis=1).max()
        layer = 1 + max((below for at, reach, below in bounds if np.linalg.norm(at - centre) < 0.8 * (reach + radius)),
                        default=0)
        bounds.append((centre, radius, layer))
        laid.append(_project(decal, centre, mesh.pieces, LIFT * layer))
    return laid


def _project(decal, centre, pieces, lift):
    facing = unit(decal.facing)
    across = unit(np.cross([0, 1, 0] if abs(facing[1]) < 0.9 else [1, 0, 0], facing))
    frame = np.array([across, np.cross(facing, across), facing])
    views = [(piece.corners - centre) @ frame.T for piece in pieces]
    distances = [_distance(view) for view in views]
    if min(distances, default=np.inf) == np.inf:
        fail(decal.entry, "there is no surface behind this decal")
    target = int(np.argmin(distances))
    outline = anticlockwise(((decal.outline - centre) @ frame.T)[:, :2])
    corners, along = [], []
    for window, fit in _faces(views[target], pieces[target].along):
        part = clip(outline, window)
        if len(part) >= 3:
            depth, share = (np.column_stack([part, np.ones(len(part))]) @ fit).T
            triples = triangulate(part)
            corners.append((np.column_stack([part, depth + lift]) @ frame + centre)[triples])
            along.append(share[triples])
    if not corners:
        fail(decal.entry, "this decal only grazes the surface behind it")
    along = np.concatenate(along)
    return Piece(np.concatenate(corners), along, np.tile(decal.color, along.shape + (1,)), pieces[target].bones)


def _distance(view):
    """How far along z the nearest triangle that faces +z is from the origin."""
    following, opposite = np.roll(view, -1, axis=1), np.roll(view, -2, axis=1)
    weights = following[..., 0] * opposite[..., 1] - following[..., 1] * opposite[..., 0]
    hit = (weights >= -1e-9).all(axis=1) & (weights.sum(axis=1) > 1e-9)
    return np.abs((weights[hit] * view[hit, :, 2]).sum(axis=1) / weights[hit].sum(axis=1)).min(initial=np.inf)


def _faces(view, along):
    """Each plane that faces +z: its convex outline, and the matrix from (x, y, 1) to its z and `along`."""
    normals, planes = unit(face_vectors(view)), {}
    for index in np.flatnonzero(normals[:, 2] > 0.05):
        plane = np.append(normals[index], normals[index] @ view[index, 0])
        planes.setdefault(tuple(plane.round(4)), []).append(index)
    for indices in planes.values():
        points = np.unique(view[indices, :, :2].reshape(-1, 2).round(7), axis=0)
        offsets = points - points.mean(axis=0)
        first = indices[0]
        fit = np.linalg.solve(np.column_stack([view[first, :, :2], np.ones(3)]),
                              np.column_stack([view[first, :, 2], along[first]]))
        yield points[np.argsort(np.arctan2(offsets[:, 1], offsets[:, 0]))], fit
