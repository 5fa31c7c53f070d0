/*
 * Copies a bone's place and turn to its object in each late frame.
 */
#include "engine/anim/bone_socket.h"

#include "engine/anim/animator.h"

namespace engine {

ENGINE_COMPONENT(BoneSocket);

void BoneSocket::OnLateFrame() {
    // The search starts at the parent; the result is kept until the parent changes.
    if (!animator_) animator_ = Owner().Parent()->GetInParents<Animator>();
    const Object& body = animator_->Owner();
    const Mat4 matrix = animator_->BoneMatrix(bone);
    Position(body.ToWorld(matrix * Vec4(offset, 1)));
    // Read from the right: the socket's turn within the bone, the bone's within the body, the
    // body's in the world.
    Owner().Rotation(body.Rotation() * BonePose::Of(matrix).rotation * rotation);
}

}  // namespace engine
