#include "engine/render/mesh_tiles.h"

#include <algorithm>

#include "engine/assets/model.h"

namespace engine {
namespace {

constexpr size_t kLeastTrianglesToTile = 3000;
constexpr int kTilesAcross = 12;

/// False only when the whole box lies beyond one side of the view.
bool MaySee(Vec3 min, Vec3 max, const Mat4& toClip) {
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

MeshTiles::MeshTiles(const Model& model) {
    const int across = model.Skinned() || model.indices.size() / 3 < kLeastTrianglesToTile ? 1 : kTilesAcross;
    const Vec3 extent = glm::max(model.boundsMax - model.boundsMin, Vec3(1e-3f));
    std::vector<std::vector<uint32_t>> cells(across * across);
    for (size_t i = 0; i + 2 < model.indices.size(); i += 3) {
        const Vec3 share = (model.vertices[model.indices[i]].position - model.boundsMin) / extent;
        const auto step = [&](float part) { return std::clamp(int(part * across), 0, across - 1); };
        auto& cell = cells[step(share.z) * across + step(share.x)];
        cell.insert(cell.end(), &model.indices[i], &model.indices[i] + 3);
    }
    for (const auto& cell : cells) {
        if (cell.empty()) continue;
        Tile tile{{int(indices_.size()), int(cell.size())}, model.boundsMax, model.boundsMin};
        for (const uint32_t index : cell) {
            tile.min = glm::min(tile.min, model.vertices[index].position);
            tile.max = glm::max(tile.max, model.vertices[index].position);
        }
        tiles_.push_back(tile);
        indices_.insert(indices_.end(), cell.begin(), cell.end());
    }
}

std::vector<MeshTiles::Range> MeshTiles::InView(const Mat4& modelToClip) const {
    // A lone tile was found in view by its renderer, which also knows how far a pose may reach.
    if (tiles_.size() == 1) return {tiles_[0].range};
    std::vector<Range> ranges;
    for (const Tile& tile : tiles_) {
        if (!MaySee(tile.min, tile.max, modelToClip)) continue;
        if (!ranges.empty() && ranges.back().first + ranges.back().count == tile.range.first)
            ranges.back().count += tile.range.count;
        else
            ranges.push_back(tile.range);
    }
    return ranges;
}

}  // namespace engine
