#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/math.h"

namespace glm {
inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
}  // namespace glm

namespace engine {

/// `EXPECT_THAT(hero->Position(), IsAt(0, 0, 2))`, to a thousandth of a unit.
MATCHER_P3(IsAt, x, y, z, "") {
    return Distance(Vec3(arg), Vec3(x, y, z)) < 1e-3f;
}

}  // namespace engine
