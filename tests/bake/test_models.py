"""The model baker, from a recipe's text to the bytes of its glTF."""
import json
import struct
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "bake"))

from job import BakeError, Workbench
from models import gltf
from models.geometry import face_vectors, unit
from models.model import build_models

RIGGED = """
bones: {Chest: [Root, 0, 1, 0], ArmR: [Chest, 1, 2, 0]}
shapes: [{box: 1, at: [2, 2, 0], color: tint(grey), bone: ArmR}]
clips: {Turn: {length: 1, keys: {1: {ArmR: [0, 90, 0], ArmR.at: [1, 0, 0]}}}}
let: {grey: 808080}
"""


def build(text, **libraries):
    with tempfile.TemporaryDirectory() as folder:
        models = Path(folder) / "assets/models"
        (models / "lib").mkdir(parents=True)
        (models / "X.yaml").write_text(text)
        for name, library in libraries.items():
            (models / f"lib/{name}.yaml").write_text(library)
        return build_models(Workbench(Path(folder), None), "assets/models/X.yaml")


class Glb:
    def __init__(self, data):
        self.header = struct.unpack_from("<4sII", data)
        length = struct.unpack_from("<I", data, 12)[0]
        self.document, self.binary = json.loads(data[20:20 + length]), data[28 + length:]

    def read(self, index):
        accessor = self.document["accessors"][index]
        view = self.document["bufferViews"][accessor["bufferView"]]
        component = {5121: "u1", 5123: "<u2", 5125: "<u4", 5126: "<f4"}[accessor["componentType"]]
        data = self.binary[view["byteOffset"]:view["byteOffset"] + view["byteLength"]]
        return np.frombuffer(data, component).reshape(accessor["count"], -1)


class ModelTest(unittest.TestCase):
    def test_gltf_is_well_formed_and_right_handed(self):
        data = gltf.encode(build(RIGGED)[0])
        glb = Glb(data)
        self.assertEqual(glb.header, (b"glTF", 2, len(data)))
        self.assertTrue(all(view["byteOffset"] % 4 == 0 for view in glb.document["bufferViews"]))
        primitive, = glb.document["meshes"][0]["primitives"]
        vertex = {name: glb.read(index) for name, index in primitive["attributes"].items()}
        triangles = glb.read(primitive["indices"]).reshape(-1, 3)
        self.assertEqual(glb.document["accessors"][primitive["attributes"]["POSITION"]]["min"], [-2.5, 1.5, -0.5])
        normals = vertex["NORMAL"][triangles[:, 0]]
        np.testing.assert_allclose(unit(face_vectors(vertex["POSITION"][triangles])), normals, atol=1e-5)
        self.assertTrue((((vertex["POSITION"] - (-2, 2, 0)) * vertex["NORMAL"]).sum(axis=1) > 0).all())
        np.testing.assert_allclose(vertex["COLOR_0"][0], (0.216, 0.216, 0.216, 0), atol=1e-3)
        np.testing.assert_allclose(vertex["WEIGHTS_0"].sum(axis=1), 1)

        skin, joint = glb.document["skins"][0], vertex["JOINTS_0"][0, 0]
        self.assertEqual(glb.document["nodes"][skin["joints"][joint]]["name"], "ArmR")
        np.testing.assert_allclose(glb.read(skin["inverseBindMatrices"])[joint, 12:15], (1, -2, 0))
        animation, = glb.document["animations"]
        ends = {channel["target"]["path"]: glb.read(animation["samplers"][channel["sampler"]]["output"])[-1]
                for channel in animation["channels"] if channel["target"]["node"] == skin["joints"][joint]}
        np.testing.assert_allclose(ends["rotation"], (0, -0.7071, 0, 0.7071), atol=1e-4)
        np.testing.assert_allclose(ends["translation"], (-2, 1, 0))

    def test_solids_are_closed_and_face_outwards_also_in_a_mirror(self):
        for shape in ("box: 1, bevel: 0.2, taper: 0.5", "sphere: 1, span: [0.5, 1]", "gem: 1, detail: 1, jitter: 0.1",
                      "cone: 1", "cylinder: 1", "torus: [1, 0.2]", "tube: [[0, 0, 0], [1, 0, 0], [1, 1, 1]], smooth: 2",
                      "extrude: [[0, 0], [0, 2], [1, 0.5], [2, 2], [2, 0]]", "extrude: 1, bevel: 1"):
            with self.subTest(shape):
                corners = build(f"shapes: [{{{shape}, color: white, at: [5, 0, 0], mirror: x}}]")[0].corners
                for half in np.split(corners, 2):
                    np.testing.assert_allclose(face_vectors(half).sum(axis=0), 0, atol=1e-6)
                    self.assertGreater(np.linalg.det(half).sum(), 0.1)

    def test_a_decal_settles_on_the_shape_behind_it_and_takes_its_bone(self):
        model, = build("extends: rigged\nshapes: [{box: 1, at: [-2, 2, 0], color: white, bone: ArmL},"
                       " {decal: 0.2, at: [-2, 2, 3], color: black}]", rigged=RIGGED)
        decal = model.colors[:, 0, 0] == 0
        np.testing.assert_allclose(model.corners[decal][..., 2], 0.51, atol=0.005)
        self.assertEqual({model.skeleton.names[joint] for joint in model.joints[decal][..., 0].flat}, {"ArmL"})

    def test_variants_and_parts_override_what_they_extend(self):
        short, tall = build("extends: posts\nshapes: [{part: post, width: 4}]\nvariants: {A: {}, B: {let: {high: 6}}}",
                            posts="let: {high: 2}\n"
                                  "parts: {post: {let: {width: 1}, shapes: [{box: [width, high, 1], color: white}]}}")
        self.assertEqual([(model.name, *model.corners.max(axis=(0, 1))[:2]) for model in (short, tall)],
                         [("A", 2, 1), ("B", 2, 3)])

    def test_scatter_is_repeatable_and_keeps_off_clearings(self):
        recipe = ("shapes: [{group: [], at: [5, 0, 0], clear: 4},"
                  " {gem: 0.01, color: white, scatter: {count: 99, within: [0, 9]}}]")
        corners = build(recipe)[0].corners
        np.testing.assert_array_equal(corners, build(recipe)[0].corners)
        self.assertEqual(len(corners), 99 * 20)
        self.assertGreater(np.linalg.norm(corners - (5, 0, 0), axis=2).min(), 3.98)

    def test_a_broken_recipe_is_reported_with_its_line(self):
        for line, message in (
                ("shapes: [{box: 1, color: white, bevl: 1}]", "unknown key 'bevl'"),
                ("shapes: [{box: [1, 2], color: white}]", "'box' needs 3 numbers"),
                ("shapes: [{box: 1, color: mauve}]", "unknown name 'mauve'"),
                ("shapes: [{box: 1 / 0, color: white}]", "division by zero"),
                ("shapes: [{box: 'open(1)', color: white}]", "cannot evaluate"),
                ("shapes: [{part: hat}]", "unknown part 'hat'"),
                ("shapes: [{decal: 1, color: white}]", "no surface"),
                ("shapes: [{box: 1]", "expected"),
                ("clips: {Idle: {length: 1, pose: {Tail: 1}}}", "unknown bone 'Tail'"),
                ("extends: X", "extends itself")):
            with self.subTest(line), self.assertRaisesRegex(BakeError, f"^assets/models/X.yaml:2: .*{message}"):
                build(f"scale: 1\n{line}")


if __name__ == "__main__":
    unittest.main()
