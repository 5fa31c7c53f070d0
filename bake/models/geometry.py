"""Small geometric tools. A triangle (a, b, c) faces along cross(b - a, c - a)."""
import numpy as np


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def face_vectors(triangles):
    """Each triangle's normal, as long as twice its area."""
    return np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0])


def rotation(degrees):
    """Euler angles, applied z, then x, then y."""
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]) @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def quaternions(degrees):
    """Rows of Euler angles as rows of x, y, z, w."""
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians(degrees.T) / 2), np.sin(np.radians(degrees.T) / 2)
    return np.stack([cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                     cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz], axis=1)


def resample(values, t):
    """The rows of `values`, spread evenly from 0 to 1, interpolated at each t."""
    position = np.clip(t, 0, 1) * (len(values) - 1)
    low = np.floor(position).astype(int)
    share = (position - low).reshape(position.shape + (1,) * (values.ndim - 1))
    return values[low] * (1 - share) + values[np.minimum(low + 1, len(values) - 1)] * share


def spline(points, steps):
    """A Catmull-Rom curve through the points, with `steps` segments between each two."""
    padded = np.vstack([2 * points[0] - points[1], points, 2 * points[-1] - points[-2]])
    curve = [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
             for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]) for t in np.arange(steps) / steps]
    return np.array([*curve, points[-1]])


def turn(a, b, c):
    """Positive when the flat points a, b, c go anticlockwise."""
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def anticlockwise(outline):
    area = sum(turn(outline[0], b, c) for b, c in zip(outline[1:], outline[2:]))
    return outline if area >= 0 else outline[::-1]


def triangulate(outline):
    """Index triples that fill an anticlockwise outline, by clipping ears."""
    left, triples = list(range(len(outline))), []
    while len(left) > 3:
        corners = [(left[k - 2], left[k - 1], left[k]) for k in range(len(left))]
        ear = next((corner for corner in corners if _is_ear(outline, corner, left)), corners[0])
        triples.append(ear)
        left.remove(ear[1])
    return np.array([*triples, left])


def _is_ear(outline, corner, left):
    a, b, c = (outline[k] for k in corner)
    return turn(a, b, c) >= 0 and not any(
        min(turn(a, b, outline[k]), turn(b, c, outline[k]), turn(c, a, outline[k])) > -1e-12
        for k in left if k not in corner)


def clip(outline, window):
    """The part of a flat outline inside a convex, anticlockwise window."""
    points = list(outline)
    for a, b in zip(window, np.roll(window, -1, axis=0)):
        kept = []
        for p, q in zip(points, points[1:] + points[:1]):
            side_p, side_q = turn(a, b, p), turn(a, b, q)
            if side_p >= 0:
                kept.append(p)
            if side_p * side_q < 0:
                kept.append(p + (q - p) * side_p / (side_p - side_q))
        points = kept
    return np.array(points)


def waves(random, dimensions, wavelength):
    """A smooth random function of points, roughly from -1 to 1."""
    directions = unit(np.array([[random.gauss(0, 1) for _ in range(dimensions)] for _ in range(5)]))
    rates = np.array([random.uniform(0.6, 1.7) for _ in range(5)]) * 2 * np.pi / wavelength
    phases = np.array([random.uniform(0, 2 * np.pi) for _ in range(5)])
    return lambda points: np.sin(points @ directions.T * rates + phases).sum(axis=-1) / 3
