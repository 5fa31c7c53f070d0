/*
 * Tests the glTF reader and the posing of its models. Small files are put together in code from
 * numbered accessors and a JSON fragment, read by ReadGltf, and then checked at rest or through a
 * Pose. The reader mirrors x, so expected x values have the opposite sign to those in the file.
 */
#include "engine/assets/model.h"

#include "engine/anim/pose.h"
#include "engine/assets/gltf_reader.h"
#include "tests/support/glb_file.h"
#include "tests/support/near.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Accessor 0 is a triangle that faces +z.
GlbFile Triangle() {
    return GlbFile().Floats("VEC3", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0});
}
// The trailing comma lets a test append its nodes directly.
const std::string kMesh = R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)";

// Takes a vertex from its bind position to its posed one. It uses the first joint alone, so it
// suits vertices that hang on a single bone.
Vec3 Posed(const Model& model, const Pose& pose, int index) {
    const ModelVertex& vertex = model.vertices[index];
    const int bone = vertex.joints[0];
    return pose.BoneMatrix(bone) * model.bones[bone].inverseBind * Vec4(vertex.position, 1);
}

// The first triangle spans x from 2 to 3, which mirrors to -3 to -2. The second starts at 2 and is
// scaled by -3, so it spans -1 to 2 and mirrors to -2 to 1. Together they reach from -3 to 1.
TEST(Model, MirrorsXAndKeepsFacesOutwardThroughNodeTransforms) {
    const Model model = ReadGltf(Triangle().Bytes(R"(
        "materials":[{"pbrMetallicRoughness":{"baseColorFactor":[0.5,0.25,1,1]}}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0},"material":0}]}],
        "nodes":[{"mesh":0,"translation":[2,0,0],"children":[1]},{"mesh":0,"scale":[-3,1,1]}])"),
                                 "m");

    EXPECT_FALSE(model.Skinned());
    EXPECT_THAT(model.boundsMin, IsAt(-3, 0, 0));
    EXPECT_THAT(model.boundsMax, IsAt(1, 1, 0));
    ASSERT_EQ(model.indices.size(), 6);
    // The negative scale reverses the second triangle's winding once more than the first one's,
    // yet both must face +z.
    for (int first : {0, 3}) {
        const auto corner = [&](int k) { return model.vertices[model.indices[first + k]]; };
        EXPECT_GT(Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position).z, 0);
        EXPECT_THAT(corner(0).normal, IsAt(0, 0, 1));
        EXPECT_THAT(corner(0).color, IsAt(0.5, 0.25, 1));
    }
}

// The skin lists Arm before its parent Hips, so joint 0 in the file means Arm, and the vertex must
// still name Arm's bone in the model. The node above Hips is no joint, but its height of 5 counts
// in the result.
TEST(Model, SkinsFollowTheirJointsWhateverTheirOrder) {
    const float half = std::sqrt(0.5f);
    const Model model = ReadGltf(Triangle()
                                     .Shorts("VEC4", 3, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0})
                                     .Floats("VEC4", 3, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0})
                                     .Floats("SCALAR", 2, {0, 2})
                                     .Floats("VEC4", 2, {0, 0, 0, 1, 0, half, 0, half})
                                     .Bytes(R"(
        "meshes":[{"primitives":[{"attributes":{"POSITION":0,"JOINTS_0":1,"WEIGHTS_0":2}}]}],
        "nodes":[{"translation":[0,5,0],"children":[1,3]},{"name":"Hips","children":[2]},{"name":"Arm"},{"mesh":0,"skin":0}],
        "skins":[{"joints":[2,1]}],
        "animations":[{"name":"Turn","samplers":[{"input":3,"output":4}],
                       "channels":[{"sampler":0,"target":{"node":2,"path":"rotation"}}]}])"),
                                 "m");

    ASSERT_EQ(model.bones.size(), 2);
    Pose pose(model);
    pose.Sample(*model.FindClip("Turn"), 2);
    // In the file, a quarter turn about y takes (1, 0, 0) to (0, 0, -1).
    const auto tip = std::ranges::find(model.vertices, Vec3(-1, 0, 0), &ModelVertex::position);
    EXPECT_EQ(tip->joints[0], model.FindBone("Arm"));
    EXPECT_THAT(Posed(model, pose, tip - model.vertices.begin()), IsAt(0, 5, -1));
}

// CUBICSPLINE stores three vectors per key: incoming tangent, value, outgoing tangent. The values
// are (0, 1, 0) and (4, 1, 0) with level tangents, so at 0.25 the x is 4 * 0.15625 = 0.625,
// mirrored to -0.625.
TEST(Model, AnAnimatedNodeCarriesItsRigidMeshAndLeavesTheRestStill) {
    const Model model = ReadGltf(Triangle()
                                     .Floats("SCALAR", 2, {0, 1})
                                     .Floats("VEC3", 6, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 4, 1, 0, 0, 0, 0})
                                     .Bytes(kMesh + R"(
        "nodes":[{"mesh":0,"children":[1]},{"mesh":0,"translation":[0,1,0]}],
        "animations":[{"name":"Open","samplers":[{"input":1,"output":2,"interpolation":"CUBICSPLINE"}],
                       "channels":[{"sampler":0,"target":{"node":1,"path":"translation"}}]}])"),
                                 "m");

    Pose pose(model);
    pose.Sample(model.clips.at(0), 0.25f);
    // Vertex 0 belongs to the node that has no animation; vertex 3 is the first one of its
    // animated child.
    EXPECT_THAT(Posed(model, pose, 0), IsAt(0, 0, 0));
    EXPECT_THAT(Posed(model, pose, 3), IsAt(-0.625, 1, 0));
}

TEST(Model, ABrokenFileSaysWhatIsWrong) {
    std::string chain, joints = "0";
    // The loop makes a chain of kMaxBones nodes, and the case below adds a last one, so the skin
    // has one joint too many.
    for (int i = 1; i <= kMaxBones; ++i) {
        chain += fmt::format(R"({{"children":[{}]}},)", i);
        joints += fmt::format(",{}", i);
    }
    const std::string node = R"("nodes":[{"mesh":0}])";
    const std::pair<std::string, std::string> cases[] = {
        {"not a model at all, but some text", "orc.glb"},
        {GlbFile().Floats("VEC3", 9, {0, 0, 0}).Bytes(kMesh + node), "outside its buffer"},
        {Triangle()
             .Shorts("SCALAR", 3, {0, 1, 7})
             .Bytes(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],)" + node),
         "vertex 7"},
        {Triangle().Bytes(kMesh + R"("nodes":[{"mesh":0,"children":[0]}])"), "two parents"},
        {Triangle().Bytes(kMesh + R"("extensionsRequired":["EXT_packed"],)" + node), "EXT_packed"},
        {Triangle().Bytes(kMesh + R"("nodes":[)" + chain + R"({"mesh":0}],"skins":[{"joints":[)" + joints + "]}]"),
         "more than 32 bones"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { ReadGltf(broken.first, "orc.glb"); }, ThrowsMessage<DataError>(HasSubstr(broken.second)));
    }
}

TEST(Model, EveryBakedModelLoads) {
    for (const std::string& path : Resources::List("models", ".glb")) EXPECT_NO_THROW(Model::LoadFrom(path)) << path;
}

}  // namespace
}  // namespace engine
