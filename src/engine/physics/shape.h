#pragma once

#include "engine/core/math.h"

namespace engine {

/// A volume in the world: every point within `radius` of a core, which is a point, an upright segment or a box.
struct Shape {
    enum class Kind { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    Vec3 centre;
    Quat rotation;
    Vec3 halfCore;
    float radius = 0;

    static Shape Sphere(Vec3 centre, float radius) { return {Kind::Sphere, centre, {}, {}, radius}; }
    static Shape Box(Vec3 centre, Vec3 size, Quat rotation = {}) { return {Kind::Box, centre, rotation, size / 2.0f}; }

    /// It has no extent, or a place that is not a number.
    bool Empty() const;
    /// Half the size of the smallest axis-aligned box around it.
    Vec3 Reach() const;
    Vec3 NearestInCore(Vec3 point) const;
};

/// How one shape is pushed out of another.
struct Penetration {
    Vec3 normal;  ///< Away from the other shape.
    float depth;
    Vec3 point;  ///< On the other shape.
};

/// Surfaces that just meet count.
bool Touch(const Shape& a, const Shape& b);
/// `shape` is a sphere or a capsule.
std::optional<Penetration> Penetrate(const Shape& shape, const Shape& other);

}  // namespace engine
