#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

class Animator;

/// Makes its object ride on a bone of the nearest animator above it. Put what is held on a child of it, or give it
/// an `offset` and a `rotation` in the bone's space.
class BoneSocket : public Behaviour {
public:
    void OnLateFrame() override;

    std::string bone;
    Vec3 offset;
    Quat rotation;
    FIELDS(bone, offset, rotation);

protected:
    void OnParentChanged() override { animator_ = nullptr; }

private:
    Ref<Animator> animator_;
};

}  // namespace engine
