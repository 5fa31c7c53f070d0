#pragma once

#include "core/prelude.h"
#include "engine/anim/curve.h"

namespace talvor {

/// A floating number: it rises over a point of the world, and then hands itself back to `BarManager`.
class Crit : public Behaviour {
public:
    /// Starts the rise, at the object's present scale. `addh` makes it that much higher; `lift` starts it that much
    /// above its point, in screen units, and it keeps that lift all the way.
    void OnReset(Vec3 point, Color color, bool crit, float addh, float lift = 0);

private:
    Routine Anim(Vec3 point, float rise, float speed, float lift);

    float add1 = 0, add2 = 0;  ///< How far a normal and a critical number rise.
    Curve curve;               ///< Its size along the way.
    FIELDS(add1, add2, curve);
};

}  // namespace talvor
