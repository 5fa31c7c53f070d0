#pragma once

#include "core/prelude.h"

namespace talvor {

/// How loot looks on the move: it leaps out, bounces, hovers and turns, and rises as it flies to the hero. It moves
/// only its own object, a child of the pick-up, so the pick-up's rules know nothing of it.
class LootMotion : public Behaviour {
public:
    /// Leaps from that offset to its own place.
    void Toss(Vec3 from);
    /// The progress of the flight to the hero; 0 while it lies.
    void Flight(float progress) { flight_ = progress; }

    float hover = 0.75f;  ///< The height of the body's middle at rest.
    float leap = 2.6f;
    float spin = 0;    ///< Degrees a second.
    Ref<Object> body;  ///< What leaps and turns; the other children stay on the ground.
    FIELDS(hover, leap, spin, body);

private:
    void OnEnable() override { Toss({}); }
    void OnFrame() override;
    void Place();

    Vec3 from_;
    float age_ = 0, flight_ = 0;
    float phase_ = 0;  ///< From 0 to 1, so that no two move alike.
};

}  // namespace talvor
