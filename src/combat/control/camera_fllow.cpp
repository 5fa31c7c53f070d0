/*
 * Moves the camera, and other objects that follow the player, late in the frame. On the ground
 * CameraFllow glides towards an offset blended by `fill` and can turn to the player; in flight it
 * glides to the chase place. The game's status switches between the two, and ToIdle and ToPlay set
 * the ends of the blend. FllowPlayer is the plain form, with one fixed offset.
 */
#include "combat/control/camera_fllow.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"

namespace talvor {
namespace {

constexpr float kGroundFieldOfView = 65, kFlightFieldOfView = 78.2f;
constexpr float kGroundPitch = 52;
constexpr float kFlightGlide = 3;

void Glide(Object& object, Vec3 to, float rate) {
    // Covers a share of the remaining way, so the motion slows as it nears the goal: with a delta
    // of 0.02 and a rate of 3, 6% in this frame.
    object.Position(Lerp(object.Position(), to, Clock::Delta() * rate));
}

}  // namespace

ENGINE_COMPONENT(CameraFllow);
ENGINE_COMPONENT(FllowPlayer);

void CameraFllow::OnCreate() {
    _instance = this;
    offset = Position() - player->Position();  // Others may ask for a view before the first frame.
}

void CameraFllow::OnFirstFrame() {
    mainCamera = Camera::Main();
    GameManager::instance->OnStatusChanged.Add(this, &CameraFllow::ChangeStatus);
}

void CameraFllow::ToIdle() {
    isSkill = false;
    ResetPoint();
    lookAtAdd = kZero;
    lookAt = true;
    fill = 0;
}

void CameraFllow::ToPlay() {
    isSkill = false;
    lookAtAdd = kZero;
    fill = 1;
}

void CameraFllow::Chase() {
    // Jumps straight to the place that the flight branch of OnLateFrame only glides towards.
    Position(ChasePlace());
    LookAtFlyer();
}

void CameraFllow::Straighten(float seconds) {
    // Must be off while the rotation tween runs, or OnLateFrame would turn the camera back to the
    // player each frame.
    lookAt = false;
    TweenRotation(Owner(), LookRotation(-offsetPlay), seconds);
}

void CameraFllow::OpenDoor(bool /*open*/, Ref<Object> pos) {
    // From here on the camera follows `pos` in the player's place, keeping its present rotation.
    player = pos;
    lookAt = false;
}

void CameraFllow::ChangeStatus(GameManager::GameStatus status) {
    // A widening still in progress would overwrite the field of view that is reset below.
    StopRoutine(&CameraFllow::MoveCamera);
    fly = status == GameManager::GameStatus::flying;
    if (fly) {
        offset = flyPos;
        StartRoutine(&CameraFllow::MoveCamera);
        flyFx->Play();
        return;
    }
    Owner().Parent(nullptr);
    Owner().EulerAngles({kGroundPitch, 0, 0});
    mainCamera->fieldOfView = kGroundFieldOfView;
    mainCamera->Owner().LocalPosition(kZero);
    mainCamera->Owner().LocalRotation({});
    flyFx->Stop();
}

Routine CameraFllow::MoveCamera() {
    for (float t = 0; t < 1;) {
        t += Clock::Delta();
        mainCamera->fieldOfView = Lerp(kGroundFieldOfView, kFlightFieldOfView, t);
        co_await NextFrame();
    }
}

void CameraFllow::OnLateFrame() {
    // While isSkill is set the camera is left wherever other code puts it.
    if (isSkill || !player) return;
    if (fly) {
        Glide(Owner(), ChasePlace(), kFlightGlide);
        LookAtFlyer();
        return;
    }
    // Worked out afresh each ground frame, so the offset set for flight needs no undoing on
    // landing.
    offset = Lerp(offsetIdle, offsetPlay, fill);
    Glide(Owner(), player->Position() + offset, speed);
    if (lookAt) Owner().LookAt(player->Position() + lookAtAdd);
}

void FllowPlayer::SetTarget(Ref<Object> target) {
    player = target;
    // Jumps to the new target at once, which therefore must not be null; gliding starts with the
    // next late frame.
    Position(target->Position() + offset);
}

void FllowPlayer::OnLateFrame() {
    if (player) Glide(Owner(), player->Position() + offset, speed);
}

}  // namespace talvor
