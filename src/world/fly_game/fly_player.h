#pragma once

#include "world/fly_game/fly_game.h"
#include "world/sky/flyer.h"

namespace engine {
class Camera;
}

namespace talvor {

/// The rider of the ring flight. He has one speed, and the stick's first movement starts the play.
class FlyPlayer : public Flyer {
public:
    FlyPlayer();

    void OnFirstFrame() override;
    void OnFrame() override { Fly(); }

private:
    void Moveing(Vec2 direction);
    void ChangeStatus(FlyStatus status);
};

/// The rig that chases him. Its child is the camera, whose view narrows when the flight begins.
class FlyCamera : public Behaviour {
public:
    Vec3 idlePos;  ///< From the flyer, before and after the flight.
    Vec3 flyPos;   ///< In flight: x and y along his own axes.
    float flyDistance = 10;
    Vec3 flyHeight;  ///< Its y is how far above him the rig looks.
    FIELDS(idlePos, flyPos, flyDistance, flyHeight);

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void ChangeStatus(FlyStatus status);
    Routine MoveCamera();

    Ref<Object> player;
    Ref<Camera> _camera;
    bool fly = false;
};

}  // namespace talvor
