#pragma once

#include "core/run/game_manager.h"

namespace engine {
class Camera;
class Particles;
}  // namespace engine

namespace talvor {

/// Moves the camera rig, whose child is the camera. On the ground it glides after `player` at an offset; in flight it
/// sits behind and above him in his own frame.
class CameraFllow : public Behaviour {
public:
    static inline Ref<CameraFllow> _instance;

    Ref<Object> player;  ///< What it follows.
    Vec3 offsetIdle, offsetPlay;
    float speed = 2;
    Ref<Particles> flyFx;
    FIELDS(player, offsetIdle, offsetPlay, speed, flyFx);

    Vec3 offset;
    float fill = 0;       ///< From the idle offset (0) to the play offset (1).
    bool lookAt = false;  ///< It turns towards what it follows; steering the hero switches this off.
    Vec3 lookAtAdd;
    bool fly = false;
    bool isSkill = false;  ///< Something else drives the rig.

    Vec3 flyPos{0, 5.3f, -5.3f};
    Vec3 flyHeight{0, 2.19f, 0};
    float flyDistance = 12;
    Ref<Camera> mainCamera;

    void ToIdle();
    void ToPlay();
    /// Jumps to its place, as after the hero has been moved.
    void ResetPoint() { Position(player->Position() + offset); }
    /// Jumps behind and above the flyer, as at a take-off, rather than swing through him from the ground view.
    void Chase();
    /// Stops turning after the hero, and swings round to look north at the pitch of play.
    void Straighten(float seconds);
    /// Follows `pos` from now on, without turning. Pass the hero to come back.
    void OpenDoor(bool open, Ref<Object> pos);
    void ChangeStatus(GameManager::GameStatus status);

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void OnCreate() override;
    Routine MoveCamera();
    Vec3 ChasePlace() const { return player->Position() + player->Rotation() * Vec3(flyPos.x, flyPos.y, -flyDistance); }
    void LookAtFlyer() { Owner().LookAt(player->Position() + player->Up() * flyHeight.y); }
};

/// Glides after a target, keeping the offset that it has at its first frame.
class FllowPlayer : public Behaviour {
public:
    Ref<Object> player;
    float speed = 2;
    FIELDS(player, speed);

    Vec3 offset;

    /// Jumps there at once.
    void SetTarget(Ref<Object> target);

    void OnFirstFrame() override { offset = Position() - player->Position(); }
    void OnLateFrame() override;
};

}  // namespace talvor
