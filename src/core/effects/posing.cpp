/*
 * Two separate behaviours pose a figure. `BoneTool` copies joint poses between limbs late in the
 * frame, and `IK` hands the animator its goals when the message "OnAnimatorGoals" comes in.
 */
#include "core/effects/posing.h"

#include "engine/anim/animator.h"

namespace talvor {
namespace {

constexpr float kGazeDistance = 10;

void CopyLimb(const BoneTool::Limb& from, const BoneTool::Limb& to, const Object& point, Object& tag) {
    for (size_t i = 0; i < to.size(); ++i) {
        to[i]->LocalPosition(from[i]->LocalPosition());
        to[i]->LocalRotation(from[i]->LocalRotation());
    }
    // This must follow the loop: it replaces the rotation just copied to the last joint with the
    // world rotation of `point`.
    to.back()->Rotation(point.Rotation());
    tag.Position(point.Position());
}

}  // namespace

ENGINE_COMPONENT(BoneTool);
ENGINE_COMPONENT(IK);

void BoneTool::OnLateFrame() {
    CopyLimb(target_L, bone_L, *poin_L, *tag_L);
    CopyLimb(target_R, bone_R, *poin_R, *tag_R);
    head->LocalEuler(headAngle);
}

void IK::OnFirstFrame() {
    // The flags are read once, here; changing them later neither adds nor removes a handler.
    if (takeIK && head) UpdateIK.Add(this, &IK::UpdateHead);
    if (takeIK && foot) UpdateIK.Add(this, &IK::UpdateFoot);
}

void IK::OnMessage(Message& message) {
    message.Handle("OnAnimatorGoals", this, &IK::SetGoals);
}

// The point is measured from the world's origin, not from the figure.
void IK::UpdateHead() {
    animator->LookAt(Owner().Forward() * kGazeDistance);
}

void IK::UpdateFoot() {
    animator->FootGoal(Animator::Foot::Left, leftFoot->Position(), leftFoot->Rotation());
    animator->FootGoal(Animator::Foot::Right, rightFoot->Position(), rightFoot->Rotation());
}

}  // namespace talvor
