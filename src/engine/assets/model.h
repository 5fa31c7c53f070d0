#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

inline constexpr int kMaxBones = 32;

struct ModelVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 color{1};                    ///< Linear RGBA.
    std::array<uint8_t, 4> joints{};  ///< Indexes into Model::bones.
    Vec4 weights{1, 0, 0, 0};         ///< They add up to 1.
};

/// Where a bone lies relative to its parent.
struct BonePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    static BonePose Of(const Mat4& matrix);
    Mat4 Matrix() const;
};

struct Bone {
    std::string name;
    int parent = -1;  ///< Always an earlier bone.
    BonePose rest;
    Mat4 base{1};  ///< The file's unmoving nodes between the parent and this bone.
    Mat4 inverseBind{1};
};

/// A named motion of a model's bones.
struct AnimationClip {
    struct Track {
        enum class Property { Position, Rotation, Scale };

        int bone = 0;
        Property property = Property::Position;
        bool stepped = false;
        std::vector<float> times;
        std::vector<Vec4> values;  ///< x, y, z, and w for a rotation.
    };

    std::string name;
    float length = 0;
    std::vector<Track> tracks;

    /// Overwrites what the clip moves in `pose`, which has one entry for each bone.
    void Sample(float seconds, BonePose* pose) const;
};

/// A glTF file as one triangle mesh in the engine's left-handed space, with its skeleton and clips. Seen from the
/// front, a triangle's corners run clockwise on screen, and cross(b - a, c - a) points out of it.
struct Model {
    /// The path "Hero/Body" is models/Hero/Body.glb.
    static bool Exists(const std::string& path);
    static std::unique_ptr<Model> LoadFrom(const std::string& path);

    /// -1 and null when there is none of that name.
    int FindBone(std::string_view boneName) const;
    const AnimationClip* FindClip(std::string_view clipName) const;

    bool Skinned() const { return !bones.empty(); }

    std::string name;
    std::vector<ModelVertex> vertices;
    std::vector<uint32_t> indices;
    Vec3 boundsMin{0};  ///< Of the unposed vertices.
    Vec3 boundsMax{0};
    std::vector<Bone> bones;
    std::vector<AnimationClip> clips;
};

}  // namespace engine
