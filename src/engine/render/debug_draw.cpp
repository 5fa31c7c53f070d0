/*
 * Collects coloured lines while switched on and draws each as a thin quad turned towards the
 * camera. Circles, spheres and boxes are broken into lines, so Line is where strokes are added.
 * Drawing does not empty the list; Prune drops what has expired, and runs from Line as well so
 * that old strokes go even when nothing is drawn.
 */
#include "engine/render/debug_draw.h"

#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/render/batch.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kCircleSegments = 32;
constexpr float kHalfWidth = 0.002f;  // As a share of half the picture's height.

struct Stroke {
    Vec3 from, to;
    Color color;
    int64_t frame;
    double until;
};

bool enabled = false;
std::vector<Stroke> strokes;
int64_t prunedIn = 0;
RUN_STATICS(enabled, strokes, prunedIn);

void Prune() {
    // Does the work once a frame at most, however many lines are added.
    if (std::exchange(prunedIn, Clock::Frame()) == Clock::Frame()) return;
    // A stroke of 0 seconds has expired as soon as it is added, but stays through its own frame so
    // that it can be drawn.
    std::erase_if(strokes,
                  [](const Stroke& s) { return s.frame != Clock::Frame() && s.until <= Clock::PreciseTime(); });
}

}  // namespace

bool DebugDraw::Enabled() {
    return enabled;
}

void DebugDraw::Enabled(bool on) {
    enabled = on;
}

void DebugDraw::Line(Vec3 from, Vec3 to, Color color, float seconds) {
    if (!enabled) return;
    Prune();
    strokes.push_back({from, to, color, Clock::Frame(), Clock::PreciseTime() + seconds});
}

void DebugDraw::Circle(Vec3 centre, Vec3 axis, float radius, Color color, float seconds) {
    if (!enabled) return;
    const Quat step = AngleAxis(360.0f / kCircleSegments, Normalized(axis));
    Vec3 spoke = LookRotation(axis) * kRight * radius;
    for (int i = 0; i < kCircleSegments; ++i, spoke = step * spoke) {
        Line(centre + spoke, centre + step * spoke, color, seconds);
    }
}

void DebugDraw::Sphere(Vec3 centre, float radius, Color color, float seconds) {
    for (Vec3 axis : {kRight, kUp, kForward}) Circle(centre, axis, radius, color, seconds);
}

void DebugDraw::Box(Vec3 centre, Vec3 size, Quat rotation, Color color, float seconds) {
    // A corner's three bits say which end of each axis it lies at.
    const auto corner = [&](int bits) {
        return centre + rotation * ((Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size);
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (int axis : {1, 2, 4}) {
            // Starting only from the end whose bit is clear gives each of the 12 edges once:
            // corner 1 goes to 3 and 5, not back to 0.
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color, seconds);
        }
    }
}

void DebugDraw::Draw(DrawContext& context) {
    Prune();
    const View& view = context.view;
    for (const Stroke& stroke : strokes) {
        const Vec3 side = Normalized(Cross(stroke.to - stroke.from, stroke.from - view.position));
        const auto edge = [&](Vec3 end, float sign) {
            // The width grows with depth, so a line looks equally thick at any distance: at depth
            // 10 with a spread of 0.5, half is 0.01.
            const float half = Dot(end - view.position, view.forward) * view.spread.y * kHalfWidth;
            return BatchVertex{end + side * (sign * half), {}, stroke.color};
        };
        context.batch.Quad({edge(stroke.from, -1), edge(stroke.from, 1), edge(stroke.to, 1), edge(stroke.to, -1)}, {});
    }
}

}  // namespace engine
