"""Writes a model as binary glTF 2.0. The game's space is left-handed and glTF's is not, so x is negated here."""
import json
import struct

import numpy as np

from .geometry import face_vectors, quaternions, unit
from .rig import GROWTH, ROTATION, SHIFT

FLIP = np.array([-1.0, 1.0, 1.0])
FLIP_QUATERNION = np.array([1.0, -1.0, -1.0, 1.0])
COMPONENT_TYPES = {"u1": 5121, "<u2": 5123, "<u4": 5125, "<f4": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


class _Buffer:
    def __init__(self):
        self.data, self.views, self.accessors = bytearray(), [], []

    def add(self, rows, component="<f4", target=None, bounds=False):
        """Stores the rows and returns their accessor."""
        rows = np.ascontiguousarray(rows, dtype=component).reshape(len(rows), -1)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": rows.nbytes}
                          | ({"target": target} if target else {}))
        extremes = {"min": rows.min(axis=0).tolist(), "max": rows.max(axis=0).tolist()} if bounds else {}
        self.accessors.append({"bufferView": len(self.views) - 1, "componentType": COMPONENT_TYPES[component],
                               "count": len(rows), "type": ELEMENT_TYPES[rows.shape[1]], **extremes})
        self.data += rows.tobytes() + bytes(-rows.nbytes % 4)
        return len(self.accessors) - 1


def to_linear(srgb):
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def encode(model):
    buffer = _Buffer()
    document = {
        "asset": {"version": "2.0", "generator": "Talvor bake"}, "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": model.name, "mesh": 0}],
        "meshes": [{"name": model.name, "primitives": [_primitive(model, buffer)]}],
        "materials": [{"pbrMetallicRoughness": {"metallicFactor": 0}}],
    }
    if model.skeleton.names:
        _add_skeleton(document, model.skeleton, buffer)
    if model.clips:
        document["animations"] = _animations(model, buffer)
    document |= {"buffers": [{"byteLength": len(buffer.data)}], "bufferViews": buffer.views,
                 "accessors": buffer.accessors}
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = b"".join(struct.pack("<I4s", len(data), kind) + data
                      for kind, data in ((b"JSON", text), (b"BIN", buffer.data)))
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def _primitive(model, buffer):
    normals = np.repeat(unit(face_vectors(model.corners))[:, None], 3, axis=1)
    unused = np.zeros_like(model.weights)
    corners = np.concatenate([model.corners * FLIP, normals * FLIP, to_linear(model.colors[..., :3]),
                              model.colors[..., 3:], model.joints, unused, model.weights, unused], axis=2)
    corners = corners[:, ::-1].reshape(-1, corners.shape[2]).round(5) + 0.0
    # Corners that agree in everything share a vertex, in the order in which they are first drawn.
    _, first, index = np.unique(corners, axis=0, return_index=True, return_inverse=True)
    vertices, index = corners[np.sort(first)], np.argsort(np.argsort(first))[index.reshape(-1)]
    attributes = {"POSITION": buffer.add(vertices[:, 0:3], target=VERTEX_BUFFER, bounds=True),
                  "NORMAL": buffer.add(unit(vertices[:, 3:6]), target=VERTEX_BUFFER),
                  "COLOR_0": buffer.add(vertices[:, 6:10], target=VERTEX_BUFFER)}
    if model.skeleton.names:
        attributes |= {"JOINTS_0": buffer.add(vertices[:, 10:14], "u1", VERTEX_BUFFER),
                       "WEIGHTS_0": buffer.add(vertices[:, 14:18], target=VERTEX_BUFFER)}
    return {"attributes": attributes, "material": 0,
            "indices": buffer.add(index, "<u2" if len(vertices) < 0xFFFF else "<u4", INDEX_BUFFER)}


def _add_skeleton(document, skeleton, buffer):
    """Bone k is node k + 1."""
    for bone, (name, offset) in enumerate(zip(skeleton.names, skeleton.offsets())):
        children = [child + 1 for child, parent in enumerate(skeleton.parents) if parent == bone]
        document["nodes"].append({"name": name, "translation": (offset * FLIP).tolist()}
                                 | ({"children": children} if children else {}))
    inverse_binds = np.tile(np.eye(4), (len(skeleton.names), 1, 1))
    inverse_binds[:, 3, :3] = -skeleton.joints * FLIP
    document["skins"] = [{"joints": list(range(1, len(skeleton.names) + 1)), "skeleton": 1,
                          "inverseBindMatrices": buffer.add(inverse_binds)}]
    document["nodes"][0]["skin"] = 0
    document["scenes"][0]["nodes"].append(1)


def _animations(model, buffer):
    """Every clip drives every channel that any clip moves, so that none leaves a bone as another posed it."""
    moved = np.any([clip.poses.any(axis=(0, 3)) for clip in model.clips.values()], axis=0)
    moved[0, ROTATION] = True
    offsets, animations = model.skeleton.offsets(), []
    for name, clip in model.clips.items():
        samplers, channels, inputs = [], [], {}
        for bone, channel in np.argwhere(moved).tolist():
            frames = clip.poses[:, bone, channel]
            kept = np.s_[:] if np.ptp(frames, axis=0).any() else [0, -1]
            times, frames = clip.times[kept], frames[kept]
            if len(times) not in inputs:
                inputs[len(times)] = buffer.add(times, bounds=True)
            path, values = {ROTATION: ("rotation", quaternions(frames) * FLIP_QUATERNION),
                            SHIFT: ("translation", (offsets[bone] + frames) * FLIP),
                            GROWTH: ("scale", 1 + frames)}[channel]
            channels.append({"sampler": len(samplers), "target": {"node": bone + 1, "path": path}})
            samplers.append({"input": inputs[len(times)], "output": buffer.add(values), "interpolation": "LINEAR"})
        animations.append({"name": name, "samplers": samplers, "channels": channels})
    return animations
