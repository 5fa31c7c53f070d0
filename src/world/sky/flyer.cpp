/*
 * Turns the stick into flight: Steer stores the knob's offset and moves the rider, and Fly turns
 * and tilts him from what was stored. After ReleaseStick the stored offset is zero, so Fly eases
 * pitch and tilt back.
 */
#include "world/sky/flyer.h"

#include "combat/hero/move_up_down.h"
#include "engine/physics/character_controller.h"

namespace talvor {
namespace {

constexpr float kFullStick = 200;
constexpr float kSteepestPitch = 80;

}  // namespace

ENGINE_COMPONENT(Flyer);

void Flyer::Steer(Vec2 stick, float forwardSpeed) {
    mdir = stick / kFullStick;
    cc->Move(Owner().Forward() * forwardSpeed * Clock::Delta());
}

void Flyer::Fly() {
    getAxisAD = Lerp(getAxisAD, mdir.x, Clock::Delta() * smoothing);
    getAxisWS = Lerp(getAxisWS, mdir.y, Clock::Delta() * smoothing);
    const Vec3 tilt{-getAxisWS * float(maxVAngle), model->LocalEuler().y, -getAxisAD * float(maxHAngle)};
    model->LocalEuler(tilt);
    model2->LocalEuler(tilt * Vec3(0.5f, 1, 0.8f));

    // Full stick gives mdir.y 1, so the pitch heads for 80 degrees, closing part of the gap per
    // frame.
    xRotation = Lerp(xRotation, mdir.y * kSteepestPitch * Xminus, Clock::Delta() * rSpeed);
    Owner().EulerAngles({-xRotation, Owner().LocalEuler().y + mdir.x * Xminus, 0});
}

void Flyer::Level() {
    getAxisAD = getAxisWS = xRotation = 0;
    ReleaseStick();
    model->LocalRotation({});
    model2->LocalRotation({});
}

}  // namespace talvor
