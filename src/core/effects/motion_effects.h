#pragma once

#include "core/prelude.h"

// Behaviours with which a prop or an effect moves by itself.
namespace talvor {

/// Scrolls for ever: once its local x has passed `range` it jumps back by `minus`.
class MoveLoop : public Behaviour {
public:
    void OnFirstFrame() override { add = movedir.x > 0; }
    void OnLateFrame() override;

    Vec3 movedir;  ///< A frame.
    float range = 0;
    float minus = 0;
    FIELDS(movedir, range, minus);

private:
    bool add = false;
};

/// Flies along its forward axis.
class MoveT : public Behaviour {
public:
    void OnFrame() override;
    /// Sets off, and is destroyed a few seconds later.
    void Fire();

    float speed = 0;
    FIELDS(speed);
};

/// Spins.
class AutoRota : public Behaviour {
public:
    void OnFirstFrame() override;
    void OnLateFrame() override { Turn(speed); }

    Vec3 speed;           ///< Degrees a frame.
    bool random = false;  ///< Starts a little way into its turn.
    FIELDS(speed, random);

private:
    void Turn(Vec3 degrees);

    Vec3 angles_;
    Quat rotation_;
};

/// Pulses between scale 1 and 1 + `addRange`, in real time.
class AutoScal : public Behaviour {
public:
    void OnLateFrame() override;

    float speed = 0.25f;
    float addRange = 0.1f;
    FIELDS(speed, addRange);
};

/// Grows from nothing whenever it is enabled, in real time.
class ScalEnable : public Behaviour {
public:
    void OnEnable() override;

    float max_scale = 1;
    FIELDS(max_scale);
};

/// Keeps its forward axis on the main camera.
class LookAtCamera : public Behaviour {
public:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Ref<Object> target;
};

}  // namespace talvor
