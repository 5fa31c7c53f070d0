#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
}

// Behaviours that pose a figure after its animation.
namespace talvor {

/// Makes two limbs of three joints copy two others, with each hand held as its `poin` is, and fixes the head.
class BoneTool : public Behaviour {
public:
    using Limb = std::array<Ref<Object>, 3>;

    void OnLateFrame() override;

    Limb target_L, target_R, bone_L, bone_R;
    Ref<Object> tag_L, tag_R, poin_L, poin_R;
    Ref<Object> head;
    Vec3 headAngle;
    FIELDS(target_L, target_R, bone_L, bone_R, tag_L, tag_R, poin_L, poin_R, head, headAngle);
};

/// Gives the animator beside it goals for the head and the feet. That animator needs `goals` set.
class IK : public Behaviour {
public:
    void OnFirstFrame() override;
    void OnMessage(Message& message) override;

    Ref<Animator> animator;
    Ref<Object> leftFoot, rightFoot;
    bool takeIK = false, head = false, foot = false;
    FIELDS(animator, leftFoot, rightFoot, takeIK, head, foot);

    Event<> UpdateIK;

private:
    void SetGoals() { UpdateIK(); }
    void UpdateHead();
    void UpdateFoot();
};

}  // namespace talvor
