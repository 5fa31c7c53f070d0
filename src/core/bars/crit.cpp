/*
 * Starting a number moves it last among its siblings and begins one routine. That routine moves
 * and scales the number each frame, then hides it and gives it back to the manager's pool.
 */
#include "core/bars/crit.h"

#include "core/bars/bar_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace talvor {
namespace {

constexpr float kNormalSpeed = 1.8f, kCriticalSpeed = 2;
constexpr float kStartBelow = 0.5f;

/// Blends angle and length about the screen's origin, which bends the way a little.
Vec2 Arc(Vec2 from, Vec2 to, float t) {
    const float angle =
        LerpAngle(std::atan2(from.y, from.x) * kRadToDeg, std::atan2(to.y, to.x) * kRadToDeg, t) * kDegToRad;
    return Vec2(std::cos(angle), std::sin(angle)) * Lerp(Length(from), Length(to), t);
}

}  // namespace

ENGINE_COMPONENT(Crit);

void Crit::OnReset(Vec3 point, Color color, bool crit, float addh, float lift) {
    Owner().MoveToLast();
    Get<Text>()->color = color;
    StartRoutine(&Crit::Anim, point, (crit ? add2 : add1) + addh, crit ? kCriticalSpeed : kNormalSpeed, lift);
}

Routine Crit::Anim(Vec3 point, float rise, float speed, float lift) {
    // Read once, since the loop overwrites it. The object is left at the curve's last size, so its
    // scale must be set before the next start.
    const float scale = Owner().Scale().x;
    for (float t = 0; t < 1 && Camera::Main();) {
        // Projected anew each frame, so the number stays over its place while the camera moves.
        const Vec2 start = Vec2(Camera::Main()->WorldToScreen(point - kUp * kStartBelow)) + Vec2(0, lift);
        // At speed 1.8 the rise lasts about 0.56 seconds, at 2 half a second.
        t += Clock::Delta() * speed;
        Position(Vec3(Arc(start, start + Vec2(0, rise), t), 0));
        Owner().Scale(scale * curve.Evaluate(t));
        co_await NextFrame();
    }
    Get<Text>()->Alpha(0);
    BarManager::_instance->HurtBack(*this);
}

}  // namespace talvor
