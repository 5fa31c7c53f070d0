#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Keeps a walker apart from other agents, out of solid colliders and on the floor that it stands on. The game moves
/// the object as it likes; each frame, after routines and tweens, the agent walks the same way from where it last
/// stood and puts the object where that walk ends. Height above the floor is kept, so a leap stays a leap.
///
/// Floors are solid boxes. Character controllers, and colliders on the walker's own layer unless that is "Default",
/// are not in its way. Switching the agent on, or `Warp`, makes it start afresh from wherever the object is.
class NavAgent final : public Component {
public:
    void Warp(Vec3 position);

    /// Grows with the object's scale.
    float radius = 0.6f;

    FIELDS(radius);

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { moved_ = true; }
    void Walk(Vec3 push);

    Vec3 foothold_;
    float worldRadius_ = 0;
    bool placed_ = false, moved_ = true;
};

}  // namespace engine
