/*
 * Works out the pose of a piece of loot afresh each frame from its age, its flight progress and a
 * phase, instead of adding to the last pose. Toss resets all three and places the object at once,
 * so it never shows a frame at its resting place first. Flight only stores a number, which the
 * next frame's Place turns into rise and shrinkage.
 */
#include "combat/loot/loot_motion.h"

#include <cmath>

namespace talvor {
namespace {

struct Hop {
    float seconds, height;  // The height is a share of the leap.
};
constexpr Hop kHops[] = {{0.5f, 1}, {0.26f, 0.26f}, {0.14f, 0.07f}};
constexpr float kTravelSeconds = 0.76f, kGrowSeconds = 0.15f;
constexpr float kBob = 0.1f, kBobRate = 4;
constexpr float kTumble = 540;                 // Extra degrees turned during the leap.
constexpr float kLeanBack = 32, kLinger = 22;  // Degrees.
constexpr float kSizeOnArrival = 0.65f;
constexpr float kFlightRise = 1.6f, kFullRiseAt = 0.15f;

// Walks through the hops, taking off the seconds of each one that is over. A hop is the parabola
// 4t(1 - t), which is 0 at both ends and 1 halfway. At 0.63 the first hop leaves 0.13, half of the
// second, so the height is 0.26. After 0.9 it stays 0.
float HopHeight(float time) {
    for (const Hop& hop : kHops) {
        if (const float t = time / hop.seconds; t < 1) return hop.height * 4 * t * (1 - t);
        time -= hop.seconds;
    }
    return 0;
}

}  // namespace

ENGINE_COMPONENT(LootMotion);

void LootMotion::Toss(Vec3 from) {
    from_ = from;
    age_ = flight_ = 0;
    // Only the fraction is kept, so the same offset gives the same phase: (1, 0, 0) gives 0.3.
    phase_ = Repeat(from.x * 7.3f + from.z * 3.1f, 1);
    Place();
}

void LootMotion::OnFrame() {
    age_ += Clock::Delta();
    Place();
}

void LootMotion::Place() {
    const float time = age_ / Lerp(0.85f, 1.2f, phase_);
    const float ahead = 1 - Clamp01(time / kTravelSeconds);
    // Squaring makes the leap start fast and settle gently: halfway through, at 0.38, a quarter of
    // the offset is left.
    Owner().LocalPosition(from_ * ahead * ahead);

    const float bounce = HopHeight(time) * leap * Lerp(0.8f, 1.2f, phase_);
    const float bob = kBob * std::sin((age_ + phase_ * 2) * kBobRate);
    const float flown = Clamp01(flight_ / kFullRiseAt);
    Owner().Scale(Lerp(1.0f, kSizeOnArrival, flown));
    body->LocalPosition(kUp * (hover + bounce + bob + kFlightRise * flown));
    body->Scale(Lerp(0.3f, 1.0f, age_ / kGrowSeconds));
    if (spin == 0) return;
    const float turn = phase_ * 360 + age_ * spin - kTumble * ahead * ahead;
    // It lingers with its face to the camera, and hurries past its edge.
    const float linger = kLinger * std::sin(glm::radians(2 * turn));
    // At a turn of 45 degrees the linger takes off 22, so 23 are shown. The lean stands to the
    // left of the turn, so it keeps its direction while the body spins.
    body->LocalRotation(Euler(kLeanBack, 0, 0) * Euler(0, turn - linger, 0));
}

}  // namespace talvor
