#pragma once

#include "core/prelude.h"

namespace engine {
class CharacterController;
}

namespace talvor {

class MoveUpDown;

/// A rider whom the stick steers through the air: sideways it turns him, up and down it pitches him, and his figure
/// banks into the turn. He moves only while the stick is held.
class Flyer : public Behaviour {
public:
    Ref<Object> model, model2;  ///< The second tilts less.
    Ref<MoveUpDown> flier;
    float rSpeed = 0.25f;  ///< How fast the pitch follows the stick.
    float smoothing = 1;   ///< How fast the tilt does.
    int maxHAngle = 35, maxVAngle = 30;
    float speed = 40;
    float Xminus = 1;  ///< A factor on turning and pitching.
    FIELDS(model, model2, flier, rSpeed, smoothing, maxHAngle, maxVAngle, speed, Xminus);

protected:
    /// Takes the knob's offset, and flies forwards for one frame.
    void Steer(Vec2 stick, float forwardSpeed);
    void ReleaseStick() { mdir = {}; }
    /// One frame of turning, pitching and tilting.
    void Fly();
    /// Forgets the attitude of the last flight.
    void Level();

    Ref<CharacterController> cc;

private:
    Vec2 mdir;
    float getAxisAD = 0, getAxisWS = 0;
    float xRotation = 0;
};

}  // namespace talvor
