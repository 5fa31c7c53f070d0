#pragma once

#include <array>
#include <cstdint>

#include "engine/assets/model.h"

namespace engine {

/// One bit for each bone of a model.
using BoneMask = uint32_t;
inline constexpr BoneMask kAllBones = ~BoneMask{0};

/// The named bones of `model` and all below them.
BoneMask MaskOf(const Model& model, const std::vector<std::string>& boneNames);

/// How every bone of one model lies at one moment. Points and rotations are in the model's space.
class Pose {
public:
    /// The rest pose.
    explicit Pose(const Model& model);

    void Sample(const AnimationClip& clip, float seconds) { clip.Sample(seconds, bones_.data()); }
    void BlendTowards(const Pose& other, float weight, BoneMask mask = kAllBones);

    /// Turns a bone so that what faced the model's front at rest faces `point`, as far as a neck can.
    void Aim(int bone, Vec3 point, float weight);
    /// Bends `shin` and the thigh above it until the foot stands at `point`, or as near as the leg reaches. The foot is
    /// the shin's first child, which is also turned by `fromRest`; without one, the ground below the knee at rest.
    void Reach(int shin, Vec3 point, Quat fromRest, float weight);

    Mat4 BoneMatrix(int bone) const;
    /// Writes BoneMatrix of every bone.
    void BoneMatrices(Mat4* matrices) const;

private:
    Vec3 PositionOf(int bone) const { return BoneMatrix(bone)[3]; }
    Quat TurnFromRest(int bone) const;
    void Turn(int bone, Quat turn);

    const Model* model_;
    std::array<BonePose, kMaxBones> bones_;
};

}  // namespace engine
