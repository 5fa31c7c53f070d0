/*
 * Turns the bytes of a binary glTF file into a Model with one vertex list, bones and clips,
 * mirrored along x for the engine. Reader::Read runs the steps in a fixed order. Joints and
 * animated nodes are marked as bones, the scene is walked to place nodes and create those bones,
 * skins then set the bind poses, and meshes and clips follow because they refer to all of this.
 * Nodes that are not bones fold into an offset from the nearest bone above. Anything unusable ends
 * in Refuse, which throws a DataError naming the model.
 */
#include "engine/assets/gltf_reader.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/anim/curve.h"
#include "engine/core/fault.h"

namespace engine {
namespace {

using Track = AnimationClip::Track;

// Tracks hold straight keys only, so a curve between two spline keys is cut into this many pieces.
constexpr int kSamplesPerSplineSpan = 8;
// How far two skins' bind matrices may differ, column by column, and still count as the same.
constexpr float kBindTolerance = 1e-3f;

// glTF is right-handed and the engine left-handed: the two differ by the sign of x.
const Vec4 kMirrorPoint{-1, 1, 1, 1};
// In the order x, y, z, w. Mirroring x keeps turns about the x axis and reverses those about y and
// z.
const Vec4 kMirrorRotation{1, -1, -1, 1};

Mat4 Mirrored(Mat4 matrix) {
    // Mirrors both the input and the output side of the matrix, so each entry is scaled by the
    // signs of its row and its column. The top left one stays, as -1 * -1, while a translation of
    // (2, 3, 4) becomes (-2, 3, 4).
    for (int column = 0; column < 4; ++column) matrix[column] *= kMirrorPoint * kMirrorPoint[column];
    return matrix;
}

Vec4 VectorOr(const std::vector<double>& numbers, Vec4 fallback) {
    // Components the file leaves out keep the fallback's value, so a color of three numbers keeps
    // the fallback's alpha.
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

BonePose PoseOf(const tinygltf::Node& node) {
    // A node has either a full matrix or separate parts. The matrix is mirrored before it is split
    // up, the parts one by one below.
    if (node.matrix.size() == 16) return BonePose::Of(Mirrored(Mat4(glm::make_mat4(node.matrix.data()))));
    // glTF stores a quaternion as x, y, z, w, while the constructor below takes w first.
    const Vec4 turn = VectorOr(node.rotation, {0, 0, 0, 1}) * kMirrorRotation;
    return {Vec3(VectorOr(node.translation, Vec4(0)) * kMirrorPoint), Quat(turn.w, turn.x, turn.y, turn.z),
            Vec3(VectorOr(node.scale, Vec4(1)))};
}

template <typename T>
float Number(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied rather than cast, because the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // Signed types reach one step further down than up: -128 / 127 is a little below -1 and is
    // raised to it.
    return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

// The corners of a list, strip or fan as a plain list of triangles.
std::vector<uint32_t> Triangles(const std::vector<uint32_t>& corners, int mode) {
    std::vector<uint32_t> list;
    const size_t step = mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1;
    // Adding to `i` rather than subtracting from the size keeps a list of fewer than three corners
    // from wrapping round.
    for (size_t i = 0; i + 2 < corners.size(); i += step) {
        // Every second triangle of a strip runs the other way round, so its last two corners are
        // swapped. Corners 0 to 3 give (0, 1, 2) and (1, 3, 2); as a fan they give (0, 1, 2) and
        // (0, 2, 3).
        const size_t flip = mode == TINYGLTF_MODE_TRIANGLE_STRIP ? i % 2 : 0;
        const size_t first = mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i;
        list.insert(list.end(), {corners[first], corners[i + 1 + flip], corners[i + 2 - flip]});
    }
    return list;
}

// Gives every triangle corners of its own that carry its normal.
void ShadeFlat(std::vector<ModelVertex>& vertices, std::vector<uint32_t>& triangles) {
    std::vector<ModelVertex> corners;
    // Shared vertices are copied whole, so color, joints and weights go along with each corner.
    for (uint32_t index : triangles) corners.push_back(vertices[index]);
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 a = corners[i].position;
        // The normal's direction depends on the order of the corners, so the winding must be final
        // before this runs.
        const Vec3 normal = glm::cross(corners[i + 1].position - a, corners[i + 2].position - a);
        for (size_t k = 0; k < 3; ++k) corners[i + k].normal = Normalized(normal);
    }
    // The corners now lie in triangle order, so the indices simply count up.
    std::iota(triangles.begin(), triangles.end(), 0);
    vertices = std::move(corners);
}

// Turns spline keys (in-tangent, value, out-tangent) into enough straight ones.
void FlattenSpline(Track& track) {
    const std::vector<float> times = std::exchange(track.times, {});
    const std::vector<Vec4> keys = std::exchange(track.values, {});
    for (size_t i = 0; i + 1 < times.size(); ++i) {
        const float span = times[i + 1] - times[i];
        // Keys come in threes, so the value of key i is at 3 * i + 1, its out-tangent at 3 * i +
        // 2, and the next key's in-tangent and value at 3 * i + 3 and 3 * i + 4.
        const Vec4 from = keys[3 * i + 1];
        const Vec4 to = keys[3 * i + 4];
        for (int sample = 0; sample < kSamplesPerSplineSpan; ++sample) {
            const float t = static_cast<float>(sample) / kSamplesPerSplineSpan;
            track.times.push_back(times[i] + span * t);
            // glTF gives tangents per second, while the curve runs from 0 to 1 over the span,
            // hence the factor.
            track.values.push_back(Hermite(from, keys[3 * i + 2] * span, to, keys[3 * i + 3] * span, t));
        }
    }
    // Each span leaves out its end, so the last key is added here: three keys give 2 * 8 + 1 = 17.
    // This needs at least one key, which ReadTrack has checked.
    track.times.push_back(times.back());
    track.values.push_back(keys[keys.size() - 2]);
}

// Good for one Read: the parsed file, the node table and the growing model are members, and Read
// moves the model out at the end.
class Reader {
public:
    explicit Reader(const std::string& name) { model_.name = name; }

    Model Read(std::string_view bytes) {
        Parse(bytes);
        // Runs parallel to the file's nodes, so one index serves both lists.
        nodes_.resize(file_.nodes.size());
        MarkBones();
        if (file_.scenes.empty()) Refuse("it has no scene");
        // The default scene is negative when the file names none, and the first is taken.
        for (int root : At(file_.scenes, std::max(file_.defaultScene, 0), "scene").nodes) Place(root, -1, Mat4(1));
        for (const tinygltf::Skin& skin : file_.skins) Bind(skin);
        for (size_t i = 0; i < nodes_.size(); ++i) {
            // Nodes outside the chosen scene were not placed, and their meshes are left out.
            if (nodes_[i].placed && file_.nodes[i].mesh >= 0) AddMesh(file_.nodes[i], nodes_[i]);
        }
        if (model_.indices.empty()) Refuse("it has no triangles");
        for (const tinygltf::Animation& animation : file_.animations) AddClip(animation);
        // There are indices, hence vertices, so the first can seed the box. Starting from zero
        // would wrongly pull the origin into it.
        model_.boundsMin = model_.boundsMax = model_.vertices[0].position;
        for (const ModelVertex& vertex : model_.vertices) {
            model_.boundsMin = glm::min(model_.boundsMin, vertex.position);
            model_.boundsMax = glm::max(model_.boundsMax, vertex.position);
        }
        return std::move(model_);
    }

private:
    // What is worked out about one glTF node. A bone keeps the identity as its offset; for other
    // nodes the offset holds the transforms gathered since the bone in `bone`, or since the
    // scene's root when that is -1.
    struct Node {
        bool isBone = false;
        bool placed = false;
        bool bound = false;
        int bone = -1;   // Its own bone, or else the nearest above it.
        Mat4 offset{1};  // From that bone.
    };

    [[noreturn]] void Refuse(std::string_view why) const {
        throw DataError(fmt::format("{}: cannot use this model: {}", model_.name, why));
    }

    template <typename List>
    typename List::value_type& At(List& list, int64_t index, const char* what) const {
        // The index is signed and wide, so that -1, which marks an absent reference in the parsed
        // file, is caught here too.
        if (index < 0 || index >= std::ssize(list)) Refuse(fmt::format("{} {} does not exist", what, index));
        return list[index];
    }

    void Parse(std::string_view bytes) {
        tinygltf::TinyGLTF parser;
        // Accepts images without decoding them, since nothing of them goes into the model.
        parser.SetImageLoader([](auto...) { return true; }, nullptr);
        std::string error, warning;
        if (!parser.LoadBinaryFromMemory(&file_, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()))) {
            // The parser may report several errors, one to a line; the first is enough.
            Refuse(error.substr(0, error.find('\n')));
        }
        for (const std::string& extension : file_.extensionsRequired) {
            // Quantized meshes need nothing special, as Numbers reads the small component types
            // anyway, and unlit changes nothing because just the base color is taken from a
            // material. Extensions that are used but not required are let through.
            if (extension != "KHR_mesh_quantization" && extension != "KHR_materials_unlit") {
                Refuse(fmt::format("it needs the extension {}; export it without", extension));
            }
        }
    }

    // `count` elements of `width` numbers each from a buffer view.
    std::vector<float> Numbers(int viewIndex, size_t offset, size_t count, size_t width, int type, bool normalized) {
        const tinygltf::BufferView& view = At(file_.bufferViews, viewIndex, "buffer view");
        const std::vector<unsigned char>& buffer = At(file_.buffers, view.buffer, "buffer").data;
        const auto [size, read] = [&]() -> std::pair<size_t, float (*)(const unsigned char*, bool)> {
            switch (type) {
                case TINYGLTF_COMPONENT_TYPE_BYTE: return {1, Number<int8_t>};
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return {1, Number<uint8_t>};
                case TINYGLTF_COMPONENT_TYPE_SHORT: return {2, Number<int16_t>};
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return {2, Number<uint16_t>};
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return {4, Number<uint32_t>};
                case TINYGLTF_COMPONENT_TYPE_FLOAT: return {4, Number<float>};
                default: Refuse(fmt::format("{} is no component type", type));
            }
        }();
        // A stride of zero means that the elements are packed tightly.
        const size_t stride = view.byteStride != 0 ? view.byteStride : size * width;
        // Zero elements are refused, as `count - 1` would wrap round. The last element needs its
        // own bytes but not a full stride: three elements of three floats at stride 16 take 2 * 16
        // + 12 = 44 bytes.
        if (count == 0 || std::max({count, offset, view.byteOffset}) > buffer.size() ||
            view.byteOffset + offset + (count - 1) * stride + size * width > buffer.size()) {
            Refuse(fmt::format("data in buffer view {} lies outside its buffer", viewIndex));
        }
        const unsigned char* start = buffer.data() + view.byteOffset + offset;
        std::vector<float> numbers(count * width);
        for (size_t i = 0; i < numbers.size(); ++i) {
            // `i / width` picks the element and `i % width` the number within it. With width 3,
            // stride 16 and size 4, number 4 starts at byte 16 + 4 = 20.
            numbers[i] = read(start + i / width * stride + i % width * size, normalized);
        }
        return numbers;
    }

    // An accessor's elements, filled up to four numbers with (0, 0, 0, 1). A matrix comes as its four columns.
    std::vector<Vec4> Elements(int index) {
        const tinygltf::Accessor& source = At(file_.accessors, index, "accessor");
        const size_t width = tinygltf::GetNumComponentsInType(source.type);
        const auto values = [&](int view, size_t offset, size_t count) {
            return Numbers(view, offset, count, width, source.componentType, source.normalized);
        };
        // An accessor without a buffer view consists of zeros, usually to be overwritten by the
        // sparse values below.
        std::vector<float> numbers = source.bufferView >= 0 ? values(source.bufferView, source.byteOffset, source.count)
                                                            : std::vector<float>(source.count * width);
        if (const auto& sparse = source.sparse; sparse.isSparse) {
            const std::vector<float> places = Numbers(sparse.indices.bufferView, sparse.indices.byteOffset,
                                                      sparse.count, 1, sparse.indices.componentType, false);
            const std::vector<float> changes = values(sparse.values.bufferView, sparse.values.byteOffset, sparse.count);
            for (size_t i = 0; i < changes.size(); ++i) {
                // Each place names an element, not a number, and is scaled by the width. At
                // refuses places beyond the end.
                At(numbers, static_cast<int64_t>(places[i / width]) * width + i % width, "sparse value") = changes[i];
            }
        }
        // Wider types are cut into fours, so an accessor of two 4x4 matrices has 32 numbers and
        // gives eight columns. Narrower ones give one Vec4 each, which makes w 1 for positions and
        // alpha 1 for colors without one.
        const size_t used = std::min<size_t>(width, 4);
        std::vector<Vec4> elements(numbers.size() / used, Vec4(0, 0, 0, 1));
        for (size_t i = 0; i < elements.size() * used; ++i) elements[i / used][i % used] = numbers[i];
        return elements;
    }

    // Empty when the primitive has no such attribute.
    std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const std::string& name, size_t count = 0) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return {};
        std::vector<Vec4> elements = Elements(found->second);
        // A count of 0 asks for no check, as with POSITION, which sets the count for the others.
        if (count != 0 && elements.size() != count) Refuse(name + " does not have one entry for each vertex");
        return elements;
    }

    void MarkBones() {
        for (const tinygltf::Skin& skin : file_.skins) {
            // Checks the joint's index as well, and Bind and Weigh later use it on `nodes_`
            // without asking again.
            for (int joint : skin.joints) At(nodes_, joint, "node").isBone = true;
        }
        for (const tinygltf::Animation& animation : file_.animations) {
            for (const tinygltf::AnimationChannel& channel : animation.channels) {
                // An animated node becomes a bone even without a skin, so that clips can move
                // rigid parts. AddClip relies on this check of the index.
                if (MovesNode(channel)) At(nodes_, channel.target_node, "node").isBone = true;
            }
        }
    }

    static bool MovesNode(const tinygltf::AnimationChannel& channel) {
        const std::string& path = channel.target_path;
        // Channels for morph weights move no node and are ignored.
        return channel.target_node >= 0 && (path == "translation" || path == "rotation" || path == "scale");
    }

    int AddBone(Bone bone) {
        if (std::ssize(model_.bones) == kMaxBones) Refuse(fmt::format("it has more than {} bones", kMaxBones));
        model_.bones.push_back(std::move(bone));
        return static_cast<int>(model_.bones.size()) - 1;
    }

    void Place(int index, int parentBone, const Mat4& offset) {
        Node& node = At(nodes_, index, "node");
        // A node reached a second time has two parents or lies in a loop, so this also ends the
        // recursion on a cyclic file.
        if (std::exchange(node.placed, true)) Refuse(fmt::format("node {} has two parents", index));
        const tinygltf::Node& source = file_.nodes[index];
        const BonePose pose = PoseOf(source);
        if (node.isBone) {
            // The bone's place in model space is its parent's bind pose times `local`. Its inverse
            // is therefore the inverse of `local` times the parent's inverse.
            const Mat4 parentInverse = parentBone >= 0 ? model_.bones[parentBone].inverseBind : Mat4(1);
            const Mat4 local = offset * pose.Matrix();
            // A part that rests at scale zero, to grow in a clip, has no inverse; any other bind pose serves it.
            const Mat4 inverse = glm::determinant(local) != 0 ? glm::inverse(local) : Mat4(1);
            // Added before its children are visited, which puts parents first in the list.
            // Pose::BoneMatrices and MaskOf depend on that order. `offset` becomes the bone's
            // fixed base, under the pose that clips replace.
            node.bone = AddBone({source.name, parentBone, pose, offset, inverse * parentInverse});
        } else {
            node.bone = parentBone;
            node.offset = offset * pose.Matrix();
        }
        // Below a bone the offset starts again from the identity; below another node it goes on
        // growing.
        for (int child : source.children) Place(child, node.bone, node.offset);
    }

    void Bind(const tinygltf::Skin& skin) {
        const bool given = skin.inverseBindMatrices >= 0;
        const std::vector<Vec4> columns = given ? Elements(skin.inverseBindMatrices) : std::vector<Vec4>();
        // A matrix arrives as four columns, so 10 joints need 40 entries.
        if (given && columns.size() < skin.joints.size() * 4) Refuse("a skin lacks inverse bind matrices");
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            Node& node = nodes_[skin.joints[i]];
            // A joint outside the scene has no bone. Weigh refuses the model if a vertex refers to
            // it.
            if (!node.placed) continue;
            // Where a skin gives no matrices, glTF takes them as the identity.
            const Mat4 matrix = given ? Mirrored(glm::make_mat4(&columns[i * 4].x)) : Mat4(1);
            Bone& bone = model_.bones[node.bone];
            for (int column = 0; column < 4; ++column) {
                // A bone has room for one bind pose. The first skin to bind it replaces the pose
                // computed by Place, and later skins have to agree with the first.
                if (node.bound && glm::distance(matrix[column], bone.inverseBind[column]) > kBindTolerance) {
                    Refuse(fmt::format("two skins bind \"{}\" in different poses; join their meshes", bone.name));
                }
            }
            bone.inverseBind = matrix;
            node.bound = true;
        }
    }

    // A mesh without a skin follows the bone above it; in a model that has bones, one that never moves.
    int CarrierOf(const Node& node) {
        // In a model without bones, -1 is returned and the vertices need no carrier.
        if (node.bone >= 0 || !model_.Skinned()) return node.bone;
        // Made when first needed and shared by later meshes. It comes last in the list, so bones
        // already there keep their indices.
        if (stillBone_ < 0) stillBone_ = AddBone({});
        return stillBone_;
    }

    void AddMesh(const tinygltf::Node& source, const Node& node) {
        for (const tinygltf::Primitive& primitive : At(file_.meshes, source.mesh, "mesh").primitives) {
            // Points and lines have lower mode numbers than triangles and are skipped.
            if (primitive.mode < TINYGLTF_MODE_TRIANGLES) continue;
            std::vector<ModelVertex> vertices = Vertices(primitive);
            if (vertices.empty()) continue;
            // A skinned mesh ignores the transform of its own node, as glTF demands, since its
            // joints alone place it.
            const Mat4 placement = source.skin >= 0 ? Mat4(1) : Carry(vertices, node);
            if (source.skin >= 0) Weigh(vertices, primitive, At(file_.skins, source.skin, "skin"));

            std::vector<uint32_t> triangles = Triangles(Corners(primitive, vertices), primitive.mode);
            // A placement that itself mirrors, with a negative determinant, turns the triangles
            // back again, so those keep their order.
            if (glm::determinant(placement) > 0) {  // Mirroring x turned every triangle over.
                for (size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
            }
            // Comes after the swap, since the normals are computed from the order of the corners,
            // and before `first` is used, since it replaces the vertices.
            if (!primitive.attributes.contains("NORMAL")) ShadeFlat(vertices, triangles);
            const auto first = static_cast<uint32_t>(model_.vertices.size());
            // Indices count within the primitive, so they are shifted by the vertices already in
            // the model: with 100 there, index 2 becomes 102.
            for (uint32_t index : triangles) model_.indices.push_back(first + index);
            model_.vertices.insert(model_.vertices.end(), vertices.begin(), vertices.end());
        }
    }

    std::vector<ModelVertex> Vertices(const tinygltf::Primitive& primitive) {
        const std::vector<Vec4> positions = Attribute(primitive, "POSITION");
        const std::vector<Vec4> normals = Attribute(primitive, "NORMAL", positions.size());
        const std::vector<Vec4> colors = Attribute(primitive, "COLOR_0", positions.size());
        // White, so that without a material the vertex colors stay as they are.
        Vec4 tint(1);
        if (primitive.material >= 0) {
            tint = VectorOr(At(file_.materials, primitive.material, "material").pbrMetallicRoughness.baseColorFactor,
                            tint);
        }
        std::vector<ModelVertex> vertices(positions.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            vertices[i].position = positions[i] * kMirrorPoint;
            if (!normals.empty()) vertices[i].normal = normals[i] * kMirrorPoint;
            // glTF multiplies vertex colors by the material's base color. As the product is stored
            // in the vertex, primitives of different materials can share one list.
            vertices[i].color = colors.empty() ? tint : colors[i] * tint;
        }
        return vertices;
    }

    std::vector<uint32_t> Corners(const tinygltf::Primitive& primitive, std::vector<ModelVertex>& vertices) {
        std::vector<uint32_t> corners;
        if (primitive.indices < 0) {
            // Without indices, the vertices are used in their own order.
            corners.resize(vertices.size());
            std::iota(corners.begin(), corners.end(), 0);
            return corners;
        }
        for (const Vec4& index : Elements(primitive.indices)) {
            // At checks the range and returns the vertex; subtracting the start of the array turns
            // that back into its index.
            corners.push_back(&At(vertices, static_cast<int64_t>(index.x), "vertex") - vertices.data());
        }
        return corners;
    }

    // Moves rigid vertices to their place in the bind pose and returns that move.
    Mat4 Carry(std::vector<ModelVertex>& vertices, const Node& node) {
        const int bone = CarrierOf(node);
        // Inverting the inverse bind matrix gives the bone's place in the bind pose, and the
        // offset leads from there to the node. The vertices then lie in the same space as those of
        // skinned meshes.
        const Mat4 placement = bone >= 0 ? glm::inverse(model_.bones[bone].inverseBind) * node.offset : node.offset;
        // Keeps normals at right angles to their surface under uneven scaling, where the plain
        // matrix would tilt them.
        const glm::mat3 turn = glm::inverseTranspose(glm::mat3(placement));
        for (ModelVertex& vertex : vertices) {
            vertex.position = placement * Vec4(vertex.position, 1);
            vertex.normal = Normalized(turn * vertex.normal);
            // A model without bones has carrier -1, which is stored as 0.
            vertex.joints[0] = static_cast<uint8_t>(std::max(bone, 0));
        }
        return placement;
    }

    void Weigh(std::vector<ModelVertex>& vertices, const tinygltf::Primitive& primitive, tinygltf::Skin& skin) {
        const std::vector<Vec4> joints = Attribute(primitive, "JOINTS_0", vertices.size());
        const std::vector<Vec4> weights = Attribute(primitive, "WEIGHTS_0", vertices.size());
        if (joints.empty() || weights.empty()) Refuse("a skinned mesh has no joints or no weights");
        for (size_t i = 0; i < vertices.size(); ++i) {
            for (int k = 0; k < 4; ++k) {
                // JOINTS_0 counts within the skin's own joint list, so the way leads from there to
                // the node and then to its bone in the model.
                const Node& joint = nodes_[At(skin.joints, static_cast<int64_t>(joints[i][k]), "joint")];
                if (!joint.placed) Refuse("a joint is not in the scene");
                vertices[i].joints[k] = static_cast<uint8_t>(joint.bone);
            }
            // Scaled to add up to 1: weights 0.5 and 0.3 become 0.625 and 0.375. A vertex whose
            // weights are all zero keeps those it was created with, which avoids dividing by zero.
            if (const float sum = glm::dot(weights[i], Vec4(1)); sum > 0) vertices[i].weights = weights[i] / sum;
        }
    }

    void AddClip(const tinygltf::Animation& animation) {
        AnimationClip& clip = model_.clips.emplace_back();
        clip.name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // The same test as in MarkBones, so a node that passes it is a bone if it was placed.
            if (!MovesNode(channel) || !nodes_[channel.target_node].placed) continue;
            if (channel.sampler < 0 || channel.sampler >= std::ssize(animation.samplers)) {
                Refuse(fmt::format("the clip \"{}\" lacks a sampler", clip.name));
            }
            Track& track = clip.tracks.emplace_back(ReadTrack(animation.samplers[channel.sampler], channel));
            // The clip lasts until the latest last key among its tracks.
            clip.length = std::max(clip.length, track.times.back());
        }
    }

    Track ReadTrack(const tinygltf::AnimationSampler& sampler, const tinygltf::AnimationChannel& channel) {
        Track track;
        track.bone = nodes_[channel.target_node].bone;
        track.stepped = sampler.interpolation == "STEP";
        for (const Vec4& time : Elements(sampler.input)) track.times.push_back(time.x);
        track.values = Elements(sampler.output);
        const bool spline = sampler.interpolation == "CUBICSPLINE";
        // Splines store three values for each time. Empty tracks are refused too, because AddClip
        // and FlattenSpline read the last time.
        if (track.times.empty() || track.values.size() != track.times.size() * (spline ? 3 : 1)) {
            Refuse("a clip's times and values differ in number");
        }
        // Comes before the values are mirrored below, so that the straight keys made here are
        // mirrored as well.
        if (spline) FlattenSpline(track);
        if (channel.target_path == "scale") {
            track.property = Track::Property::Scale;
            // Scales are the same on both sides of the mirror, so they skip the sign change.
            return track;
        }
        const bool turns = channel.target_path == "rotation";
        track.property = turns ? Track::Property::Rotation : Track::Property::Position;
        for (Vec4& value : track.values) value *= turns ? kMirrorRotation : kMirrorPoint;
        return track;
    }

    tinygltf::Model file_;
    Model model_;
    std::vector<Node> nodes_;
    int stillBone_ = -1;
};

}  // namespace

// A fresh Reader for each model, since Read empties the one it runs on.
Model ReadGltf(std::string_view bytes, const std::string& name) {
    return Reader(name).Read(bytes);
}

}  // namespace engine
