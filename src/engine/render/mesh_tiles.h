#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Model;

/// A model's triangles sorted into a grid over its ground plan, so that of a piece of scenery much larger than the
/// picture only the part in view is drawn. A small or skinned model is a single tile, in its own order.
class MeshTiles {
public:
    /// A stretch of `Indices`.
    struct Range {
        int first = 0, count = 0;
    };

    explicit MeshTiles(const Model& model);

    const std::vector<uint32_t>& Indices() const { return indices_; }
    /// What may be seen through that matrix, with neighbouring tiles joined.
    std::vector<Range> InView(const Mat4& modelToClip) const;

private:
    struct Tile {
        Range range;
        Vec3 min, max;
    };

    std::vector<uint32_t> indices_;
    std::vector<Tile> tiles_;
};

}  // namespace engine
