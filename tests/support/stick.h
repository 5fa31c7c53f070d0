#pragma once

#include "app/driver.h"
#include "combat/hero/player_controller.h"

namespace talvor {

/// Where a player's thumb comes down on the stick, and how far from there it pushes.
inline constexpr Vec2 kThumb{360, 300};
inline constexpr float kStick = 120;

/// How far apart two points lie on the ground, whatever their heights.
inline float Flat(Vec3 a, Vec3 b) {
    return Distance(WithY(a, 0), WithY(b, 0));
}

/// Walks the hero towards the point with the stick for that long. Within half a unit of it he only waits.
inline void StickTowards(Driver& driver, Vec3 point, float seconds) {
    const Vec3 way = point - PlayerController::_instance->Position();
    if (glm::length(Vec2(way.x, way.z)) < 0.5f) return driver.Wait(seconds);
    driver.Drag(kThumb, kThumb + Normalized(Vec2(way.x, way.z)) * kStick, seconds);
}

}  // namespace talvor
