/*
 * Loads models by way of the resource index and the glTF reader, finds their bones and clips by
 * name, and does the pose arithmetic. Sampling a clip evaluates its tracks at one time and writes
 * the results into the caller's bone poses, which can then be turned into matrices.
 */
#include "engine/assets/model.h"

#include <algorithm>

#include "engine/assets/gltf_reader.h"
#include "engine/assets/resources.h"

namespace engine {
namespace {

using Track = AnimationClip::Track;

std::string FileOf(const std::string& path) {
    return "models/" + path + ".glb";
}

// Needs at least one key and ascending times. Before the first key and after the last, that key's
// value holds. With keys at 1 and 3 seconds, 1.5 gives next = 1 and t = 0.25.
Vec4 ValueAt(const Track& track, float seconds) {
    const size_t next = std::ranges::upper_bound(track.times, seconds) - track.times.begin();
    if (next == 0) return track.values.front();
    const Vec4& from = track.values[next - 1];
    if (next == track.times.size() || track.stepped) return from;
    const Vec4& to = track.values[next];
    const float t = (seconds - track.times[next - 1]) / (track.times[next] - track.times[next - 1]);
    // A quaternion and its negation are the same rotation, so blending towards the nearer of the
    // two takes the shorter turn.
    const bool longWayRound = track.property == Track::Property::Rotation && glm::dot(from, to) < 0;
    return glm::mix(from, longWayRound ? -to : to, t);
}

}  // namespace

BonePose BonePose::Of(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    const float volume = glm::determinant(axes);
    BonePose pose{.position = matrix[3], .scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])}};
    // A quaternion cannot express mirroring, so the mirror goes into the x scale, whichever axis
    // it came from.
    if (volume < 0) pose.scale.x = -pose.scale.x;
    // With a flattened axis the divisions could be by zero, so the rotation stays the identity.
    if (volume != 0) {
        pose.rotation =
            glm::quat_cast(glm::mat3(axes[0] / pose.scale.x, axes[1] / pose.scale.y, axes[2] / pose.scale.z));
    }
    return pose;
}

Mat4 BonePose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void AnimationClip::Sample(float seconds, BonePose* pose) const {
    for (const Track& track : tracks) {
        const Vec4 value = ValueAt(track, seconds);
        BonePose& bone = pose[track.bone];
        switch (track.property) {
            case Track::Property::Position: bone.position = value; break;
            // The linear blend shortens a quaternion, so it is brought back to unit length.
            case Track::Property::Rotation: bone.rotation = glm::normalize(Quat(value.w, Vec3(value))); break;
            case Track::Property::Scale: bone.scale = value; break;
        }
    }
}

bool Model::Exists(const std::string& path) {
    return Resources::Exists(FileOf(path));
}

std::unique_ptr<Model> Model::LoadFrom(const std::string& path) {
    return std::make_unique<Model>(ReadGltf(Resources::Read(FileOf(path)), FileOf(path)));
}

int Model::FindBone(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const AnimationClip* Model::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine
