#pragma once

#include "engine/core/math.h"

namespace engine {

struct DrawContext;

/// Wire shapes for developers, drawn over the world. Unless Enabled, the calls do nothing. A shape lasts for the
/// frame it was asked for in, or for `seconds` of game time.
class DebugDraw {
public:
    static bool Enabled();
    static void Enabled(bool on);

    static void Line(Vec3 from, Vec3 to, Color color, float seconds = 0);
    static void Circle(Vec3 centre, Vec3 axis, float radius, Color color, float seconds = 0);
    static void Sphere(Vec3 centre, float radius, Color color, float seconds = 0);
    static void Box(Vec3 centre, Vec3 size, Quat rotation, Color color, float seconds = 0);

    /// For Graphics.
    static void Draw(DrawContext& context);
};

}  // namespace engine
