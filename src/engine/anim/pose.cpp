/*
 * Holds a model's bones as local poses and composes them into model space on demand. BlendTowards
 * mixes two poses bone by bone, while Aim and Reach work out turns in model space and hand them to
 * Turn, which rewrites one bone's local rotation. Positions are computed afresh from the parents
 * at each request, so a turn made higher up shows in the next reading, and Reach depends on that.
 * Parents must come before their children in the model's list.
 */
#include "engine/anim/pose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMaxAimDegrees = 80;
constexpr float kTiny = 1e-4f;
const Quat kNoTurn(1, 0, 0, 0);

// The shortest turn that takes one direction to another; none when they are parallel or either is zero.
Quat TurnBetween(Vec3 from, Vec3 to, float maxDegrees = 180) {
    // Both the sine and the dot product carry the product of the two lengths, which atan2 cancels,
    // so the inputs need not be unit vectors. From (1, 0, 0) to (0, 2, 0) gives atan2(2, 0), 90
    // degrees.
    const Vec3 axis = glm::cross(from, to);
    const float sine = glm::length(axis);
    if (sine < kTiny * kTiny) return kNoTurn;
    return glm::angleAxis(std::min(std::atan2(sine, glm::dot(from, to)), glm::radians(maxDegrees)), axis / sine);
}

}  // namespace

BoneMask MaskOf(const Model& model, const std::vector<std::string>& boneNames) {
    BoneMask mask = 0;
    for (size_t i = 0; i < model.bones.size(); ++i) {
        const Bone& bone = model.bones[i];
        // One pass is enough because a parent's bit is settled before its children are looked at.
        if (std::ranges::count(boneNames, bone.name) > 0 || (bone.parent >= 0 && (mask >> bone.parent & 1) != 0)) {
            mask |= BoneMask{1} << i;
        }
    }
    return mask;
}

Pose::Pose(const Model& model) : model_(&model) {
    std::ranges::transform(model.bones, bones_.begin(), &Bone::rest);
}

void Pose::BlendTowards(const Pose& other, float weight, BoneMask mask) {
    for (size_t i = 0; i < model_->bones.size(); ++i) {
        if ((mask >> i & 1) == 0) continue;
        BonePose& own = bones_[i];
        const BonePose& goal = other.bones_[i];
        // A full weight copies the goal exactly, with no rounding from the interpolation.
        if (weight >= 1) {
            own = goal;
            continue;
        }
        own = {glm::mix(own.position, goal.position, weight), glm::slerp(own.rotation, goal.rotation, weight),
               glm::mix(own.scale, goal.scale, weight)};
    }
}

void Pose::Aim(int bone, Vec3 point, float weight) {
    // The limit is measured from where the bone faces now. A point 100 degrees aside gives a turn
    // of 80, and weight 0.5 makes that 40.
    const Quat turn = TurnBetween(TurnFromRest(bone) * kForward, point - PositionOf(bone), kMaxAimDegrees);
    Turn(bone, glm::slerp(kNoTurn, turn, weight));
}

void Pose::Reach(int shin, Vec3 point, Quat fromRest, float weight) {
    const std::vector<Bone>& bones = model_->bones;
    const int thigh = bones[shin].parent;
    if (thigh < 0) return;
    const auto foot = int(std::ranges::find(bones, shin, &Bone::parent) - bones.begin());
    const bool hasFoot = foot < std::ssize(bones);
    // The point on the ground, y = 0, below the knee in the bind pose, expressed in the shin's own
    // space so that it moves with the shin.
    const Vec4 sole = bones[shin].inverseBind * Vec4(WithY(glm::inverse(bones[shin].inverseBind)[3], 0), 1);
    const auto footPosition = [&] { return hasFoot ? PositionOf(foot) : Vec3(BoneMatrix(shin) * sole); };

    const Vec3 hip = PositionOf(thigh);
    const Vec3 knee = PositionOf(shin);
    const Vec3 ankle = footPosition();
    const Vec3 goal = glm::mix(ankle, point, weight);
    const float upper = glm::distance(hip, knee);
    const float lower = glm::distance(knee, ankle);
    // A goal out of reach counts as lying at the leg's full length, which straightens the knee.
    const float span = std::min(glm::distance(hip, goal), upper + lower);
    if (span < kTiny) return;

    // The knee lies on a circle around the line from hip to goal. It keeps its side, and bends forward when straight.
    const Vec3 line = glm::normalize(goal - hip);
    const Vec3 leg = Normalized(ankle - hip);
    Vec3 bend = knee - hip - leg * glm::dot(knee - hip, leg);
    if (glm::length(bend) < kTiny) bend = kForward;
    // The law of cosines. With both bones 0.5 long and a span of 0.8, the knee lies 0.4 along the
    // line and 0.3 out from it. A goal too near for the bones to fold would make the root
    // negative, hence the floor at zero.
    const float along = (upper * upper - lower * lower + span * span) / (2 * span);
    const float out = std::sqrt(std::max(upper * upper - along * along, 0.0f));
    const Vec3 newKnee = hip + line * along + TurnBetween(leg, line) * glm::normalize(bend) * out;
    // The thigh goes first since it carries the shin and foot along; the next line then reads
    // their new positions.
    Turn(thigh, TurnBetween(knee - hip, newKnee - hip));
    Turn(shin, TurnBetween(footPosition() - PositionOf(shin), goal - PositionOf(shin)));
    // Last, because the turns above also turned the foot. This undoes its present turn and puts
    // `fromRest` in its place, as far as `weight` says.
    if (hasFoot) Turn(foot, glm::slerp(kNoTurn, fromRest * glm::inverse(TurnFromRest(foot)), weight));
}

Mat4 Pose::BoneMatrix(int bone) const {
    if (bone < 0) return Mat4(1);
    return BoneMatrix(model_->bones[bone].parent) * model_->bones[bone].base * bones_[bone].Matrix();
}

void Pose::BoneMatrices(Mat4* matrices) const {
    for (size_t i = 0; i < model_->bones.size(); ++i) {
        const Bone& bone = model_->bones[i];
        const Mat4 local = bone.base * bones_[i].Matrix();
        // The parent's entry is already written, which saves walking up to the root for each bone
        // as BoneMatrix does.
        matrices[i] = bone.parent >= 0 ? matrices[bone.parent] * local : local;
    }
}

Quat Pose::TurnFromRest(int bone) const {
    // The inverse bind matrix cancels the bind pose, so a bone still lying in it gives no turn.
    return BonePose::Of(BoneMatrix(bone) * model_->bones[bone].inverseBind).rotation;
}

void Pose::Turn(int bone, Quat turn) {
    const Quat frame = BonePose::Of(BoneMatrix(model_->bones[bone].parent) * model_->bones[bone].base).rotation;
    // Takes a turn given in model space into the parent's frame, where the bone's rotation is
    // kept. Normalizing stops rounding from building up over repeated turns.
    bones_[bone].rotation = glm::normalize(glm::inverse(frame) * turn * frame * bones_[bone].rotation);
}

}  // namespace engine
