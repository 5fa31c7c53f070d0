/*
 * Steers the rider by the stick and has a camera rig chase him. Both components listen to
 * FlyGame's status: idle levels the rider, and fly switches the rig from its idle offset and wide
 * view to a place behind him and a narrow one.
 */
#include "world/fly_game/fly_player.h"

#include "combat/control/joystick.h"
#include "combat/hero/move_up_down.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"

namespace talvor {
namespace {

constexpr float kIdleFieldOfView = 65, kFlightFieldOfView = 38.2f;
constexpr float kIdleGlide = 10, kFlightGlide = 3;

}  // namespace

ENGINE_COMPONENT(FlyPlayer);
ENGINE_COMPONENT(FlyCamera);

FlyPlayer::FlyPlayer() {
    rSpeed = 3;
    maxHAngle = 25;
    maxVAngle = 20;
    Xminus = 0.5f;
}

void FlyPlayer::OnFirstFrame() {
    Joystick::OnJoystickMoving.Add(this, &FlyPlayer::Moveing);
    Joystick::OnJoystickMoveEnd.Add(this, [this] { ReleaseStick(); });
    Joystick::OnNormalChanged(false);
    FlyGame::_instance->OnStatusChanged.Add(this, &FlyPlayer::ChangeStatus);
    flier->MoveByTalvor(true, true);
    cc = Get<CharacterController>();
}

void FlyPlayer::Moveing(Vec2 direction) {
    Steer(direction, speed);
    FlyGame::_instance->StartFly();
}

void FlyPlayer::ChangeStatus(FlyStatus status) {
    if (status == FlyStatus::idle) Level();
    if (status == FlyStatus::fly) flier->MoveByTalvor(true, true);
}

void FlyCamera::OnFirstFrame() {
    player = FindObject("Player");
    _camera = Owner().GetInChildren<Camera>();
    FlyGame::_instance->OnStatusChanged.Add(this, &FlyCamera::ChangeStatus);
}

void FlyCamera::ChangeStatus(FlyStatus status) {
    fly = status == FlyStatus::fly;
    // A narrowing still under way is stopped first; otherwise it would go on overwriting the idle
    // field of view set below.
    StopRoutines();
    if (fly) {
        StartRoutine(&FlyCamera::MoveCamera);
        return;
    }
    Owner().Parent(nullptr);
    Owner().Rotation({});
    _camera->fieldOfView = kIdleFieldOfView;
}

Routine FlyCamera::MoveCamera() {
    // Takes about one second: halfway, at t = 0.5, the field of view is 51.6.
    for (float t = 0; t < 1;) {
        t += Clock::Delta();
        _camera->fieldOfView = Lerp(kIdleFieldOfView, kFlightFieldOfView, t);
        co_await NextFrame();
    }
}

void FlyCamera::OnLateFrame() {
    const Vec3 offset = fly ? player->Rotation() * Vec3(flyPos.x, flyPos.y, -flyDistance) : idlePos;
    // Each frame closes a share of the gap: with frames of 0.02 s it is 6% in flight and 20%
    // otherwise, so the rig trails the flying rider more loosely.
    Position(Lerp(Position(), player->Position() + offset, Clock::Delta() * (fly ? kFlightGlide : kIdleGlide)));
    Owner().LookAt(player->Position() + player->Up() * flyHeight.y);
}

}  // namespace talvor
