/*
 * Plays a one-shot flash from a single progress value that runs from 0 to 1. Play can be called
 * again at any moment: it stops the running flash and starts over, and the object hides itself at
 * the end.
 */
#include "items/screens/burst.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace talvor {
namespace {

constexpr float kSeconds = 0.7f;
constexpr float kFarReach = 150, kNearReach = 100;

}  // namespace

ENGINE_COMPONENT(Burst);

void Burst::Play(Color color) {
    KillTweens(Owner());
    Owner().Active(true);
    // Sets the starting pose at once, so the last frame of an earlier flash does not show.
    Pose(0, color);
    TweenValue(Owner(), 0.0f, 1, kSeconds, [this, color](float progress) { Pose(progress, color); })
        .With(Ease::OutCubic)
        .RealTime()
        .Then([this] { Owner().Active(false); });
}

void Burst::Pose(float progress, Color color) {
    glow->color = Lerp(kWhite, color, progress).WithAlpha(1 - progress);
    glow->Owner().Scale(0.7f + progress * 0.6f);
    ring->color = color.WithAlpha(1 - progress);
    ring->Owner().Scale(0.3f + progress);
    for (int i = 0, count = sparkles->ChildCount(); i < count; ++i) {
        // Sparkles stand evenly round the circle, clockwise from the top: of eight, number 2
        // points right.
        const float bearing = 360.0f * float(i) / float(count) * kDegToRad;
        // Even ones travel from 30 to 180 units, odd ones from 20 to 120.
        const float reach = (i % 2 ? kNearReach : kFarReach) * (0.2f + progress);
        Object& sparkle = sparkles->Child(i);
        sparkle.LocalPosition(Vec3(std::sin(bearing), std::cos(bearing), 0) * reach);
        // Full size until five sixths of the way, then down to nothing.
        sparkle.Scale(std::min(1.0f, (1 - progress) * 6));
    }
}

}  // namespace talvor
