"""What a recipe's entries turn into: painted pieces, decals still to be laid on them, and spots kept clear."""
from dataclasses import dataclass, field, replace

import numpy as np

from .geometry import face_vectors


def other_side(bone):
    """ArmR for ArmL and the reverse; any other bone is its own mirror image."""
    return bone[:-1] + {"R": "L", "L": "R"}[bone[-1]] if bone[-1:] in ("R", "L") else bone


@dataclass
class Piece:
    """The triangles of one shape. Every array is indexed by triangle, then corner."""
    corners: np.ndarray
    along: np.ndarray  # 0 at the shape's start, 1 at its end: places gradients and chains of bones
    colors: np.ndarray = None
    bones: tuple = ()

    def __post_init__(self):
        if self.colors is None:
            self.colors = np.ones(self.along.shape + (4,))

    def select(self, index):
        return replace(self, corners=self.corners[index], along=self.along[index], colors=self.colors[index])

    def flipped(self):
        return self.select(np.s_[:, ::-1])

    def without_slivers(self):
        return self.select(np.linalg.norm(face_vectors(self.corners), axis=1) > 1e-7)


@dataclass
class Decal:
    """A flat outline that is projected against `facing` onto the nearest piece once the model is complete."""
    outline: np.ndarray
    facing: np.ndarray
    color: np.ndarray
    entry: dict


@dataclass
class Mesh:
    pieces: list = field(default_factory=list)
    decals: list = field(default_factory=list)
    clearings: list = field(default_factory=list)  # (centre, radius): where nothing is scattered
    marks: list = field(default_factory=list)  # (kind, centre, radius): notes for whoever places the model

    def add(self, other):
        self.pieces += other.pieces
        self.decals += other.decals
        self.clearings += other.clearings
        self.marks += other.marks

    def moved(self, matrix, offset=0.0):
        pieces = [replace(piece, corners=piece.corners @ matrix.T + offset) for piece in self.pieces]
        stretch = np.linalg.norm(matrix, axis=0)[[0, 2]].max()
        return Mesh([piece.flipped() for piece in pieces] if np.linalg.det(matrix) < 0 else pieces,
                    [replace(decal, outline=decal.outline @ matrix.T + offset, facing=matrix @ decal.facing)
                     for decal in self.decals],
                    [(matrix @ centre + offset, radius * stretch) for centre, radius in self.clearings],
                    [(kind, matrix @ centre + offset, radius * stretch) for kind, centre, radius in self.marks])

    def mirrored(self, axis):
        image = self.moved(np.diag([-1.0 if name == axis else 1.0 for name in "xyz"]))
        if axis == "x":
            image.pieces = [replace(piece, bones=tuple(map(other_side, piece.bones))) for piece in image.pieces]
        return image
