"""A small software rasteriser, for portraits and previews."""
import numpy as np
from PIL import Image

from .geometry import face_vectors, rotation, unit
from .gltf import to_linear
from .rig import GROWTH, ROTATION, SHIFT

SUN = unit(np.array([-0.45, 0.8, -0.4]))
SUN_LIGHT, SKY_LIGHT, GROUND_LIGHT = np.array([[0.62, 0.56, 0.44], [0.48, 0.53, 0.62], [0.34, 0.31, 0.3]])
SAMPLES = 2


def posed(model, clip=None, share=0.0):
    """The model's triangles at a share of a clip's length."""
    if clip not in model.clips:
        return model.corners
    poses, skeleton, matrices = model.clips[clip].poses, model.skeleton, []
    for pose, parent, offset in zip(poses[round(share * (len(poses) - 1))], skeleton.parents, skeleton.offsets()):
        local = np.eye(4)
        local[:3, :3], local[:3, 3] = rotation(pose[ROTATION]) * (1 + pose[GROWTH]), offset + pose[SHIFT]
        matrices.append(matrices[parent] @ local if parent >= 0 else local)
    matrices = np.array(matrices)[model.joints]
    local = model.corners[:, :, None] - skeleton.joints[model.joints]
    moved = np.einsum("tcjab,tcjb->tcja", matrices[..., :3, :3], local) + matrices[..., :3, 3]
    return (moved * model.weights[..., None]).sum(axis=2)


def draw(corners, colors, size, target, pixels, pitch, yaw, distance):
    """A cut-out picture of `target` with `pixels` to a unit there; the model is turned by `yaw` about it."""
    width, height = size[0] * SAMPLES, size[1] * SAMPLES
    corners = (corners - target) @ rotation([0, yaw, 0]).T
    normals = unit(face_vectors(corners))
    light = (GROUND_LIGHT + (SKY_LIGHT - GROUND_LIGHT) * (normals[:, 1:2] + 1) / 2
             + SUN_LIGHT * np.maximum(normals @ SUN, 0)[:, None])
    shades = 255 * (to_linear(colors[..., :3]) * light[:, None]).clip(0, 1) ** (1 / 2.2)
    view = corners @ rotation([pitch, 0, 0]) + (0, 0, distance)
    nearness = 1 / np.maximum(view[..., 2], 1e-3)
    points = view[..., :2] * nearness[..., None] * distance * pixels * SAMPLES * (1, -1) + (width / 2, height / 2)
    low = np.maximum(np.floor(points.min(axis=1)), 0).astype(int)
    high = np.minimum(np.ceil(points.max(axis=1)), (width, height)).astype(int)
    planes = np.concatenate([points, np.ones((len(points), 3, 1))], axis=2)
    visible = (np.linalg.det(planes) > 1e-6) & (view[..., 2] > 0.5).all(axis=1) & (high > low).all(axis=1)
    picture, depth = np.zeros((height, width, 3), dtype=np.uint8), np.zeros((height, width))
    for index, inverse in zip(np.flatnonzero(visible), np.linalg.inv(planes[visible])):
        (x0, y0), (x1, y1) = low[index], high[index]
        weights = (np.arange(x0, x1)[None, :, None] + 0.5) * inverse[0] + (
            (np.arange(y0, y1)[:, None, None] + 0.5) * inverse[1] + inverse[2])
        near = weights @ nearness[index]
        covered = (weights.min(axis=2) >= -1e-9) & (near > depth[y0:y1, x0:x1])
        depth[y0:y1, x0:x1][covered] = near[covered]
        picture[y0:y1, x0:x1][covered] = weights[covered] @ shades[index]
    return Image.fromarray(np.dstack([picture, np.uint8(255) * (depth > 0)])).resize(size, Image.BOX)
