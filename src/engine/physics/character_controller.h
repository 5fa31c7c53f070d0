#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A capsule that walks or flies through the world: it slides along the solid colliders whose layers meet its own,
/// climbs low steps and gentle slopes, and has contacts like any collider. It stays upright however its object turns.
/// The object may also be placed directly at any time. While it is not live, moving it does nothing.
class CharacterController final : public Collider {
public:
    /// By a displacement, without gravity.
    void Move(Vec3 displacement);
    /// For one frame at a velocity in units per second, whose height is ignored, and with gravity. Only this makes it
    /// fall, so a character that is not being moved stays where it was put.
    void SimpleMove(Vec3 velocity);
    /// Its last move ended on something that it can stand on.
    bool Grounded() const { return grounded_; }
    Shape WorldShape() const override;

    FIELDS(radius_, height_, stepHeight_, slopeLimit_);

private:
    /// Where the capsule's centre ends up once it is out of everything solid.
    Vec3 PushedOut(Shape capsule, float feetBefore);

    float radius_ = 0.5f, height_ = 2, stepHeight_ = 0.3f, slopeLimit_ = 45;
    float fallSpeed_ = 0;
    bool grounded_ = false;
    Vec3 leftAt_;
};

}  // namespace engine
