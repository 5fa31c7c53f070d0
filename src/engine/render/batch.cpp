/*
 * Gathers convex polygons as triangle fans in shared vertex and index lists, and sends them to
 * OpenGL on a flush. A polygon is first cut to the clip rectangle, then appended with its texture
 * slot and paint packed into its vertices. Transform and fog hold for a whole flush, so Begin
 * draws what is waiting before it changes them. Device keeps the shader programs and the GL
 * buffers from one flush to the next.
 */
#include "engine/render/batch.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <map>

#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr size_t kMaxTextures = 8;
// Outside the slots 0 to 7, so it cannot be mistaken for one.
constexpr uint8_t kNoTexture = 255;
constexpr GLint kUnits[kMaxTextures] = {0, 1, 2, 3, 4, 5, 6, 7};

// The added half rounds to the nearest byte, so 0.5 gives 128; clamping first keeps a share above
// 1 from wrapping round.
uint8_t Byte(float share) {
    return static_cast<uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
}

// Keeps the part of a convex polygon where side * (position[axis] - limit) is not negative.
void Cut(std::vector<BatchVertex>& polygon, int axis, float limit, float side) {
    std::vector<BatchVertex> kept;
    for (size_t i = 0; i < polygon.size(); i++) {
        const BatchVertex& a = polygon[i];
        const BatchVertex& b = polygon[(i + 1) % polygon.size()];
        const float depthA = side * (a.position[axis] - limit);
        const float depthB = side * (b.position[axis] - limit);
        if (depthA >= 0) kept.push_back(a);
        if ((depthA >= 0) == (depthB >= 0)) continue;
        // The two depths lie on different sides here, so the divisor is never zero. With a maximum
        // of 10, corners at 8 and 12 have depths 2 and -2, so t is 0.5 and the new corner lies at
        // 10.
        const float t = depthA / (depthA - depthB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    polygon = std::move(kept);
}

}  // namespace

struct Batch::Device {
    // A draw call pays only for the texture slots and filters that it uses.
    gl::Program& ProgramFor(size_t textures, bool filters) {
        // Rounding up to 1, 2, 4 or 8 slots, with filters on or off, keeps this to eight programs
        // at most. No texture at all still gives one slot.
        const size_t slots = std::bit_ceil(textures);
        const std::string prelude = fmt::format("#define SLOTS {}\n{}", slots, filters ? "#define FILTERS\n" : "");
        return programs.try_emplace(prelude, "batch.vert", "batch.frag", prelude).first->second;
    }

    void BindBuffers() {
        const bool made = layout.Ensure();
        vertices.Ensure();
        indices.Ensure();
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        // The vertex array remembers the index buffer and the attribute formats, so they are set
        // once. The GL_ARRAY_BUFFER binding is not part of it and is made each time, before the
        // attributes that refer to it.
        if (!made) return;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        gl::Attribute(0, 3, GL_FLOAT, false, sizeof(Packed), offsetof(Packed, position));
        gl::Attribute(1, 2, GL_FLOAT, false, sizeof(Packed), offsetof(Packed, uv));
        gl::Attribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Packed), offsetof(Packed, color));
        gl::Attribute(3, 4, GL_UNSIGNED_BYTE, false, sizeof(Packed), offsetof(Packed, style));
    }

    std::map<std::string, gl::Program> programs;
    gl::Name layout{gl::Kind::VertexArray}, vertices{gl::Kind::Buffer}, indices{gl::Kind::Buffer};
};

Batch::Batch() : device_(std::make_unique<Device>()) {}
// Defined here because unique_ptr can destroy a Device only where its type is complete.
Batch::~Batch() = default;

void Batch::Polygon(std::span<const BatchVertex> corners, const Paint& paint) {
    const auto inside = [this](const BatchVertex& corner) { return clip_->Contains(Vec2(corner.position)); };
    if (!clip_ || std::ranges::all_of(corners, inside)) return Append(corners, paint);

    std::vector<BatchVertex> polygon(corners.begin(), corners.end());
    for (int axis : {0, 1}) {
        // Each cut leaves the polygon convex, so the next can work on its result. A polygon wholly
        // outside ends up with no corners, and Append drops it.
        Cut(polygon, axis, clip_->min[axis], 1);
        Cut(polygon, axis, clip_->max[axis], -1);
    }
    Append(polygon, paint);
}

void Batch::Quad(Vec3 centre, Vec3 right, Vec3 up, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color,
                 const Paint& paint) {
    Quad({{{centre - right - up, uvBottomLeft, color},
           {centre - right + up, {uvBottomLeft.x, uvTopRight.y}, color},
           {centre + right + up, uvTopRight, color},
           {centre + right - up, {uvTopRight.x, uvBottomLeft.y}, color}}},
         paint);
}

void Batch::Append(std::span<const BatchVertex> corners, const Paint& paint) {
    if (corners.size() < 3) return;
    // SlotOf may flush, which empties the vertices and resets filters_. It must therefore run
    // before filters_ is updated and `first` is read, or this shape would point at vertices
    // already gone.
    const std::array style{SlotOf(paint.texture), Byte(paint.additive), Byte(paint.edge), Byte(paint.grey)};
    filters_ |= paint.edge > 0 || paint.grey > 0;

    const auto first = static_cast<uint32_t>(vertices_.size());
    for (const auto& [position, uv, color] : corners) {
        vertices_.push_back({position, uv, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}, style});
    }
    // Four corners starting at vertex 10 give the triangles 10, 11, 12 and 10, 12, 13.
    for (uint32_t i = 2; i < corners.size(); i++) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

uint8_t Batch::SlotOf(const Texture* texture) {
    if (!texture) return kNoTexture;
    const auto known = std::ranges::find(textures_, texture);
    if (known != textures_.end()) return static_cast<uint8_t>(known - textures_.begin());
    // The flush also empties textures_, so the new texture gets slot 0.
    if (textures_.size() == kMaxTextures) Flush();
    textures_.push_back(texture);
    return static_cast<uint8_t>(textures_.size() - 1);
}

void Batch::Begin(const Mat4& transform, bool fogged) {
    Flush();
    transform_ = transform;
    fogged_ = fogged;
    clip_.reset();
}

void Batch::Flush() {
    if (indices_.empty()) return;
    gl::Program& program = device_->ProgramFor(textures_.size(), filters_);
    program.Use();
    glUniformMatrix4fv(program.Uniform("transform"), 1, GL_FALSE, &transform_[0][0]);
    glUniform1f(program.Uniform("fogged"), fogged_ ? 1 : 0);
    // Sets as many entries as the program has slots: three textures set four.
    glUniform1iv(program.Uniform("textures"), static_cast<GLsizei>(std::bit_ceil(textures_.size())), kUnits);
    for (size_t slot = 0; slot < textures_.size(); slot++) textures_[slot]->Bind(kUnits[slot]);

    device_->BindBuffers();
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
    // Goes to the index buffer that the vertex array bound by BindBuffers carries.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices_).size_bytes(), indices_.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    gl::DrawIndexed(static_cast<int>(indices_.size()));

    vertices_.clear();
    indices_.clear();
    textures_.clear();
    filters_ = false;
}

}  // namespace engine
