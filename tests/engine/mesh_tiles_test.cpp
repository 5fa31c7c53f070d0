/*
 * Checks that MeshTiles picks the part of a mesh that a camera can see. A flat field is viewed
 * from above and from its mirror image below, and the returned indices are compared with
 * View::Sees.
 */
#include "engine/render/mesh_tiles.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/model.h"
#include "engine/render/view.h"

namespace engine {
namespace {

TEST(MeshTiles, DrawsEveryTriangleInViewAndLeavesOutMostOthers) {
    Model field;
    // There are 3600 triangles facing up, one per square. They share no vertices, so an index
    // stands for one corner of one triangle.
    for (int z = -30; z < 30; ++z)
        for (int x = -30; x < 30; ++x)
            for (const Vec3& corner : {Vec3(x, 0, z), Vec3(x, 0, z + 1), Vec3(x + 1, 0, z)}) {
                field.indices.push_back(uint32_t(field.vertices.size()));
                field.vertices.push_back({.position = corner});
            }
    field.boundsMin = {-30, 0, -30};
    field.boundsMax = {30, 0, 30};
    const MeshTiles tiles(field);
    const View view({7, 12, -20}, Euler({60, 20, 0}), 50, 0.6f, 0.3f, 150);

    const std::vector<uint32_t> seen = tiles.InView(view.viewProjection, false);
    const std::set drawn(seen.begin(), seen.end());
    EXPECT_LT(drawn.size(), field.indices.size() / 3);
    // An index may be missing only if its corner is out of view; extra ones are allowed.
    for (const uint32_t index : field.indices)
        ASSERT_TRUE(drawn.contains(index) || !view.Sees({field.vertices[index].position, 0})) << index;

    // From below the field shows its back, so nothing is drawn unless the flag asks for both
    // sides.
    const View fromBelow({7, -12, -20}, Euler({-60, 20, 0}), 50, 0.6f, 0.3f, 150);
    EXPECT_TRUE(tiles.InView(fromBelow.viewProjection, false).empty());
    EXPECT_EQ(tiles.InView(fromBelow.viewProjection, true), seen);
}

}  // namespace
}  // namespace engine
