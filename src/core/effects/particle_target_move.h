#pragma once

#include "core/prelude.h"

namespace engine {
class Particles;
}

namespace talvor {

/// Makes the particles of its object fly into a target: they hang for `delayTime`, then speed up towards it and
/// vanish on arrival. The key E plays it.
class ParticleTargetMove : public Behaviour {
public:
    void OnCreate() override;
    void OnFrame() override;
    /// The particles start at the object, whatever `point` is.
    void Play(Vec3 point, int emit_count);

    Ref<Object> target;
    float speed = 0.1f;
    float delayTime = 1;
    float speedAddDelta = 2;  ///< Speed gained each second.
    bool oncePar = false;     ///< The particles come in a burst instead of at a steady rate.
    FIELDS(target, speed, delayTime, speedAddDelta, oncePar);

    Vec3 wPos;  ///< The point of the last `Play`.

private:
    void setActive() { isActive = true; }

    Ref<Particles> par;
    float originEmissionRate = 0;
    float speedAdd = 0;
    bool isActive = false;
};

}  // namespace talvor
