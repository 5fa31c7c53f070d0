#include "engine/render/mesh_pass.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets/model.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_tiles.h"

namespace engine {
namespace {

// In the order of Shading.
constexpr const char* kShadingSwitches[] = {"LIT", "UNLIT", "WATER", "CLOUD", "SWIRL", "GRASS"};

std::string Prelude(Shading shading, bool skinned) {
    std::string text =
        fmt::format("#define {}\n{}uniform vec4 parameters[{}];\n", kShadingSwitches[static_cast<int>(shading)],
                    skinned ? "#define SKINNED\n" : "", kMaterialParameterCount);
    for (int i = 0; i < kMaterialParameterCount; i++) {
        text += fmt::format("#define {} parameters[{}]\n", MaterialParameterName(i), i);
    }
    return text;
}

struct Shader {
    Shader(Shading shading, bool skinned) : program("mesh.vert", "mesh.frag", Prelude(shading, skinned)) {
        program.Use();
        model = program.Uniform("model");
        bones = program.Uniform("bones");
        parameters = program.Uniform("parameters");
        coverage = program.Uniform("coverage");
    }

    gl::Program program;
    GLint model, bones, parameters, coverage;
};

struct Buffers {
    explicit Buffers(const Model& model) : tiles(model) {
        for (gl::Name* name : {&layout, &vertices, &indices}) name->Ensure();
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, std::span(model.vertices).size_bytes(), model.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(tiles.Indices()).size_bytes(), tiles.Indices().data(),
                     GL_STATIC_DRAW);
        constexpr size_t kStride = sizeof(ModelVertex);
        gl::Attribute(0, 3, GL_FLOAT, false, kStride, offsetof(ModelVertex, position));
        gl::Attribute(1, 3, GL_FLOAT, false, kStride, offsetof(ModelVertex, normal));
        gl::Attribute(2, 4, GL_FLOAT, false, kStride, offsetof(ModelVertex, color));
        gl::Attribute(3, 4, GL_UNSIGNED_BYTE, false, kStride, offsetof(ModelVertex, joints));
        gl::Attribute(4, 4, GL_FLOAT, false, kStride, offsetof(ModelVertex, weights));
    }

    MeshTiles tiles;
    gl::Name layout{gl::Kind::VertexArray}, vertices{gl::Kind::Buffer}, indices{gl::Kind::Buffer};
};

}  // namespace

struct MeshPass::Device {
    std::map<std::pair<Shading, bool>, Shader> shaders;
    std::map<const Model*, Buffers> buffers;  // Assets last as long as the process.
};

MeshPass::MeshPass() : device_(std::make_unique<Device>()) {}
MeshPass::~MeshPass() = default;

void MeshPass::Draw(const Model& model, const Mat4& toWorld, const Mat4& viewProjection, std::span<const Mat4> bones, const Material& material,
                    const MaterialValues& values) {
    const bool skinned = !bones.empty();
    Shader& shader = device_->shaders.try_emplace({material.shading, skinned}, material.shading, skinned).first->second;
    shader.program.Use();
    glUniformMatrix4fv(shader.model, 1, GL_FALSE, &toWorld[0][0]);
    if (skinned) glUniformMatrix4fv(shader.bones, static_cast<GLsizei>(bones.size()), GL_FALSE, &bones[0][0][0]);
    glUniform4fv(shader.parameters, kMaterialParameterCount, &values[0][0]);
    glUniform1f(shader.coverage, material.blend == Blend::Additive ? 0 : 1);

    if (material.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glFrontFace(glm::determinant(glm::mat3(toWorld)) < 0 ? GL_CCW : GL_CW);
    }
    const Buffers& buffers = device_->buffers.try_emplace(&model, model).first->second;
    glBindVertexArray(buffers.layout);
    for (const auto [first, count] : buffers.tiles.InView(viewProjection * toWorld)) gl::DrawIndexed(count, first);
}

}  // namespace engine
