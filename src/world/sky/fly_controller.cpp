/*
 * Switches the hero between the walking figure and the flying rig, and steers him in the air.
 * ChangeStatus sets `fly` through ShowForm; while it is set, the stick's events feed Steer and
 * OnFrame calls Fly. EnterGround starts MoveAnim, which carries him to the island's edge with the
 * stick switched off and ends in ReadyForGround, the counterpart of what the change to flying took
 * away.
 */
#include "world/sky/fly_controller.h"

#include "combat/control/camera_fllow.h"
#include "combat/control/joystick.h"
#include "combat/hero/move_up_down.h"
#include "combat/hero/player_controller.h"
#include "core/bars/life_bar.h"
#include "core/effects/bezier_utils.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "world/pets/pet_manager.h"

namespace talvor {
namespace {

constexpr float kAcceleration = 20;
constexpr float kLandingRadius = 32, kLandingHeight = 0.2f, kArcHeight = 10;
constexpr float kLeastGlideDrop = 2, kMostGlideDrop = 5;  // Between these he glides down without an arc.
constexpr float kSettleSeconds = 0.35f;
constexpr float kTakeOffSinkSeconds = 0.6f;
constexpr Vec3 kStowedAngles{0, 6, 0}, kStowedPlace{-2.32f, 0, -0.32f};

/// Direction and length, as seen from the world's origin.
Vec3 SlerpPoints(Vec3 from, Vec3 to, float t) {
    // Halfway from (10, 0, 0) to (0, 0, 20) lies 15 from the origin, at 45 degrees to both, and
    // not on the straight line between them. Neither point may be the origin, which has no
    // direction.
    const Vec3 direction = Slerp(LookRotation(from), LookRotation(to), t) * kForward;
    return direction * Lerp(Length(from), Length(to), t);
}

}  // namespace

ENGINE_COMPONENT(FlyController);

void ReadyForGround() {
    PlayerController::_instance->bar->Owner().Active(true);
    PlayerController::_instance->ReSetWeapon();
    PetManager::_instance()->ActivatePet(true);
}

void FlyController::OnFirstFrame() {
    Joystick::OnJoystickMoveStart.Add(this, &FlyController::MoveStart);
    Joystick::OnJoystickMoving.Add(this, &FlyController::Moveing);
    Joystick::OnJoystickMoveEnd.Add(this, &FlyController::MoveEnd);
    GameManager::instance->OnStatusChanged.Add(this, &FlyController::ChangeStatus);
    cc = Get<CharacterController>();
    model->Get<MoveUpDown>()->MoveByTalvor(true, true);
    // Read before TakeOff can move the rig, since this is the place it sinks back to.
    riderDrop = model->Parent()->LocalPosition();
    model->Parent()->Active(false);
}

void FlyController::OnFrame() {
    if (fly) Fly();
}

void FlyController::ChangeStatus(GameManager::GameStatus status) {
    PlayerController& hero = *PlayerController::_instance;
    if (status == GameManager::GameStatus::playing) {
        ShowForm(false);
        hero.animator->Play("Skill03");
    } else if (status == GameManager::GameStatus::flying) {
        StopRoutine(&FlyController::MoveAnim);  // He may be called home in the middle of a landing.
        // The stopped routine can no longer clear this, and while it is set EnterGround turns
        // landings away.
        waiting = false;
        hero.RagePlayer(false, 0, 0);
        ShowForm(true);
        CameraFllow::_instance->lookAt = true;
        hero.ReBackWeapon();
        hero.bar->Owner().Active(false);
        shadow->Owner().Active(false);
        PetManager::_instance()->ActivatePet(false);
        animator->Play("Skill03");
        SoundManager::instance()->PlaySound(clip_takeOff);
    }
}

void FlyController::ShowForm(bool flying) {
    fly = flying;
    currentspeed = 0;
    Level();
    root->Child(0).LocalEuler(fly ? kStowedAngles : kZero);
    root->Child(0).LocalPosition(fly ? kStowedPlace : kZero);
    flier->Owner().Active(!fly);
    flier->ShowRound(!fly);
    model->Parent()->LocalRotation({});
    model->Parent()->Active(fly);
    Joystick::OnNormalChanged(!fly);
}

void FlyController::MoveStart() {
    if (fly) flyPs->Play();
}

void FlyController::Moveing(Vec2 direction) {
    if (!fly) {
        CameraFllow::_instance->lookAt = false;
        return;
    }
    Steer(direction, currentspeed);
    // At 20 a second, a `speed` of 10 is reached after half a second of steering. The test comes
    // before the addition, so the last step may go slightly past it.
    if (currentspeed < speed) currentspeed += Clock::Delta() * kAcceleration;
}

void FlyController::MoveEnd() {
    ReleaseStick();
    // This isn't tied to `fly`, so a stick let go after the flight has ended still stops the
    // particles that MoveStart began.
    flyPs->Stop();
}

void FlyController::TakeOff() {
    // The tween sets out from where the rig is, so it is put at floor height first.
    model->Parent()->LocalPosition(WithY(riderDrop, 0));
    TweenLocalPosition(model->Parent(), riderDrop, kTakeOffSinkSeconds).With(Ease::InQuad);
    CameraFllow::_instance->Chase();
}

void FlyController::EnterGround(Vec3 position) {
    // A further call during the arc is dropped; MoveAnim clears the flag once he is down.
    if (std::exchange(waiting, true)) return;
    flier->ClearTrail();
    StartRoutine(&FlyController::MoveAnim, position);
}

Routine FlyController::MoveAnim(Vec3 island) {
    Joystick::ActiveJoystick(false);
    const Vec3 start = Position();
    // With the island at the origin and the hero at (100, 5, 0), this is (32, 0.2, 0), and the
    // drop of 4.8 lets him glide. From a height of 20 the drop is 19.8, and he takes the arc with
    // its control point at (100, 10.2, 0).
    const Vec3 end = island + Normalized(WithY(start - island, 0)) * kLandingRadius + kUp * kLandingHeight;
    const Vec3 control = WithY(start, end.y + kArcHeight);
    const float drop = std::abs(start.y - end.y);
    const bool glides = drop >= kLeastGlideDrop && drop <= kMostGlideDrop;
    CameraFllow::_instance->lookAt = true;
    root->Child(0).LocalRotation({});
    for (float t = 0; t < 1;) {
        // `t` grows by one a second, so the landing takes about a second whatever the distance.
        t += Clock::Delta();
        Owner().LookAt(island);
        Position(glides ? SlerpPoints(start, end, t) : BezierUtils::CalculateCubicBezierPoint(t, start, control, end));
        co_await NextFrame();
    }
    Position(end);  // The last step may have carried him into the ground.

    waiting = false;
    shadow->SetTarget(Owner());
    shadow->Owner().Active(true);
    SoundManager::instance()->PlaySound(clip_land);
    CameraFllow::_instance->Straighten(kSettleSeconds);
    co_await Seconds(kSettleSeconds);
    ReadyForGround();
    Joystick::ActiveJoystick(true);
}

}  // namespace talvor
