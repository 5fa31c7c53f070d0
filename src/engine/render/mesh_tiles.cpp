/*
 * Cuts a large unskinned model into columns of triangles, then picks for one view the indices
 * worth drawing. The constructor does the costly work once: each triangle goes to one tile with
 * its plane, and the tile's box grows around it. `InView` then drops whole tiles by their box and
 * single triangles by their plane, all in model space.
 */
#include "engine/render/mesh_tiles.h"

#include <algorithm>

#include "engine/assets/model.h"

namespace engine {
namespace {

constexpr size_t kLeastTrianglesToTile = 3000;
constexpr int kTilesAcross = 24;

/// False only when the whole box lies beyond one side of the view.
bool MaySee(Vec3 min, Vec3 max, const Mat4& toClip) {
    // Each corner sets one bit for each of the six sides it lies beyond, and a bit outlives the
    // `&=` only if all eight corners set it. A box with corners beyond both left and right but no
    // side in common counts as seen.
    unsigned allBeyond = ~0u;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 point =
            toClip * Vec4(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z, 1);
        unsigned beyond = 0;
        for (int axis = 0; axis < 3; ++axis)
            beyond = beyond << 2 | (point[axis] > point.w) << 1 | (point[axis] < -point.w);
        allBeyond &= beyond;
    }
    return allBeyond == 0;
}

}  // namespace

bool MeshTiles::Suit(const Model& model) {
    // Bones would move the vertices away from the boxes and planes stored here.
    return !model.Skinned() && model.indices.size() / 3 >= kLeastTrianglesToTile;
}

// The boxes start inside out, so that the first triangle sets both ends.
MeshTiles::MeshTiles(const Model& model) : tiles_(kTilesAcross * kTilesAcross, {{}, model.boundsMax, model.boundsMin}) {
    const Vec3 extent = glm::max(model.boundsMax - model.boundsMin, Vec3(1e-3f));
    // A share of 0.5 gives step 12; a share of 1 would give 24 and is held to 23.
    const auto step = [](float part) { return std::clamp(int(part * kTilesAcross), 0, kTilesAcross - 1); };
    for (size_t i = 0; i + 2 < model.indices.size(); i += 3) {
        const std::array indices{model.indices[i], model.indices[i + 1], model.indices[i + 2]};
        const auto corner = [&](int n) { return model.vertices[indices[n]].position; };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        const Vec3 share = (a - model.boundsMin) / extent, normal = glm::cross(b - a, c - a);
        // The first corner alone picks the tile, so boxes of neighbouring tiles may overlap.
        Tile& tile = tiles_[step(share.z) * kTilesAcross + step(share.x)];
        tile.triangles.push_back({indices, Vec4(normal, -glm::dot(normal, a))});
        tile.min = glm::min(glm::min(tile.min, a), glm::min(b, c));
        tile.max = glm::max(glm::max(tile.max, a), glm::max(b, c));
    }
    std::erase_if(tiles_, [](const Tile& tile) { return tile.triangles.empty(); });
}

std::vector<uint32_t> MeshTiles::InView(const Mat4& modelToClip, bool backs) const {
    Vec4 eye = glm::inverse(modelToClip)[2];  // The one point that a perspective gives neither x, y nor w.
    eye /= eye.w;
    std::vector<uint32_t> seen;
    for (const Tile& tile : tiles_) {
        if (!MaySee(tile.min, tile.max, modelToClip)) continue;
        for (const auto& [indices, plane] : tile.triangles)
            if (backs || glm::dot(plane, eye) > 0) seen.insert(seen.end(), indices.begin(), indices.end());
    }
    return seen;
}

}  // namespace engine
