#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

struct BoundingSphere {
    Vec3 centre{0};
    float radius = 0;

    static BoundingSphere Around(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, glm::distance(min, max) * 0.5f}; }
};

/// What a camera sees at one moment.
struct View {
    View(Vec3 position, Quat rotation, float fieldOfView, float aspect, float nearClip, float farClip);

    bool Sees(const BoundingSphere& sphere) const;

    Vec3 position, right, up, forward;
    Vec2 spread;  ///< Half the picture's width and height at distance 1.
    Mat4 viewProjection;

private:
    std::array<Vec4, 6> planes_;  ///< Facing inwards.
};

}  // namespace engine
