#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Model;

/// The triangles of a piece of scenery, sorted into a grid over its ground plan, so that only the part in view is
/// drawn.
class MeshTiles {
public:
    /// A small or skinned model is better drawn whole.
    static bool Suit(const Model& model);

    explicit MeshTiles(const Model& model);

    /// The indices of the triangles that may be seen through that perspective; of those that face away too, or not.
    std::vector<uint32_t> InView(const Mat4& modelToClip, bool backs) const;

private:
    struct Triangle {
        std::array<uint32_t, 3> indices;
        Vec4 plane;
    };
    struct Tile {
        std::vector<Triangle> triangles;
        Vec3 min, max;
    };

    std::vector<Tile> tiles_;
};

}  // namespace engine
