/*
 * Each behaviour changes the transform of its own object. `MoveLoop` and `AutoRota` step by a
 * fixed amount a frame, so their pace follows the frame rate, while `MoveT` and the scaling ones
 * go by time.
 */
#include "core/effects/motion_effects.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace talvor {
namespace {

constexpr float kFireSpeed = 5;
constexpr float kFireSeconds = 5;
constexpr float kLeastHeadStart = 0.2f, kMostHeadStart = 1.5f;
constexpr float kGrowSeconds = 0.25f;

}  // namespace

ENGINE_COMPONENT(MoveLoop);
ENGINE_COMPONENT(MoveT);
ENGINE_COMPONENT(AutoRota);
ENGINE_COMPONENT(AutoScal);
ENGINE_COMPONENT(ScalEnable);
ENGINE_COMPONENT(LookAtCamera);

void MoveLoop::OnLateFrame() {
    Vec3 position = Owner().LocalPosition() + movedir;
    // Subtracting keeps the overshoot: with a range of 10 and a `minus` of 20, 10.3 becomes -9.7,
    // and the scroll shows no hitch.
    if (add && position.x > range) position.x -= minus;
    if (!add && position.x < range) position.x += minus;
    Owner().LocalPosition(position);
}

void MoveT::OnFrame() {
    Owner().Translate(kForward * speed * Clock::Delta());
}

void MoveT::Fire() {
    speed = kFireSpeed;
    Destroy(Owner(), kFireSeconds);
}

void AutoRota::OnFirstFrame() {
    // One factor for all three axes, so the head start lies along the same turn.
    if (random) Turn(speed * Random::Range(kLeastHeadStart, kMostHeadStart));
}

void AutoRota::Turn(Vec3 degrees) {
    // Angles read back from a rotation fold over at a pitch of 90, so they are read only after somebody else turned it.
    if (Owner().LocalRotation() != rotation_) angles_ = Owner().LocalEuler();
    // Keeps the angles from growing without end; a negative turn wraps too, -10 to 350.
    angles_ = glm::mod(angles_ + degrees, 360.0f);
    Owner().LocalEuler(angles_);
    // Read back as stored, so that the next comparison differs only if something else turned the
    // object.
    rotation_ = Owner().LocalRotation();
}

void AutoScal::OnLateFrame() {
    // A full pulse takes 2 * `addRange` / `speed` seconds, 0.8 with the defaults.
    Owner().Scale(1 + PingPong(Clock::RealTime() * speed, addRange));
}

void ScalEnable::OnEnable() {
    Owner().Scale(0);
    TweenScale(Owner(), max_scale, kGrowSeconds).RealTime();
}

void LookAtCamera::OnFirstFrame() {
    // Looked up once; without a main camera by then, `target` keeps what it had.
    if (Ref<Camera> camera = Camera::Main()) target = camera->Owner();
}

void LookAtCamera::OnLateFrame() {
    if (target) Owner().LookAt(target->Position());
}

}  // namespace talvor
