/*
 * Draws meshes one at a time or, for equal ones, gathers them into crowds that are each drawn with
 * a single instanced call. Shaders are built once for each pair of shading and placing, and vertex
 * buffers once for each model, both on first use. Draw acts at once, while AddToCrowd only queues,
 * so DrawCrowds has to follow before the queued copies appear. Models that suit tiling are drawn
 * singly with just the indices of the tiles in view.
 */
#include "engine/render/mesh_pass.h"

#include <fmt/core.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/assets/model.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_tiles.h"

namespace engine {
namespace {

// In the order of Shading.
constexpr const char* kShadingSwitches[] = {"LIT", "UNLIT", "WATER", "CLOUD", "SWIRL", "GRASS"};

// What the shader's array of matrices holds: nothing, the bones of one model, or the places of many.
enum class Placing { Single, Skinned, Crowd };
constexpr const char* kPlacingSwitches[] = {"SINGLE", "SKINNED", "CROWD"};
// The most places one crowd takes: 70 equal copies become crowds of 32, 32 and 6.
constexpr size_t kMatrixCount = 32;

// Two switches choose the shader's code paths, and each parameter name becomes an alias for its
// slot, such as `#define selfLight parameters[3]`. The order of the material table thus decides
// what the shader reads, with no locations to look up by name.
std::string Prelude(Shading shading, Placing placing) {
    std::string text = fmt::format("#define {}\n#define {}\nuniform vec4 parameters[{}];\n",
                                   kShadingSwitches[static_cast<int>(shading)],
                                   kPlacingSwitches[static_cast<int>(placing)], kMaterialParameterCount);
    for (int i = 0; i < kMaterialParameterCount; i++) {
        text += fmt::format("#define {} parameters[{}]\n", MaterialParameterName(i), i);
    }
    return text;
}

struct Shader {
    Shader(Shading shading, Placing placing) : program("mesh.vert", "mesh.frag", Prelude(shading, placing)) {
        // The program is compiled and linked by its first Use, so the uniforms can be looked up
        // only after it. One that this variant does not use gives -1, which the glUniform calls
        // ignore.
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
    explicit Buffers(const Model& model) {
        if (MeshTiles::Suit(model)) tiles.emplace(model);
        for (gl::Name* name : {&layout, &vertices, &indices}) name->Ensure();
        // The vertex array must be bound first, because it records the index buffer and the
        // attributes set below. Bind then needs only this one object.
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, std::span(model.vertices).size_bytes(), model.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(model.indices).size_bytes(), model.indices.data(),
                     GL_STATIC_DRAW);
        constexpr size_t kStride = sizeof(ModelVertex);
        gl::Attribute(0, 3, GL_FLOAT, false, kStride, offsetof(ModelVertex, position));
        gl::Attribute(1, 3, GL_FLOAT, false, kStride, offsetof(ModelVertex, normal));
        gl::Attribute(2, 4, GL_FLOAT, false, kStride, offsetof(ModelVertex, color));
        // Joints are not normalised, so that byte 7 reaches the shader as 7.0, an index, and not
        // as 7 / 255.
        gl::Attribute(3, 4, GL_UNSIGNED_BYTE, false, kStride, offsetof(ModelVertex, joints));
        gl::Attribute(4, 4, GL_FLOAT, false, kStride, offsetof(ModelVertex, weights));
    }

    std::optional<MeshTiles> tiles;
    gl::Name layout{gl::Kind::VertexArray}, vertices{gl::Kind::Buffer}, indices{gl::Kind::Buffer};
};

struct Crowd {
    // Model and material are only pointed to and must live until DrawCrowds; the values are a
    // copy.
    const Model* model;
    const Material* material;
    MaterialValues values;
    std::vector<Mat4> places;
};

}  // namespace

struct MeshPass::Device {
    const Shader& Use(const Material& material, const MaterialValues& values, Placing placing, const Mat4& toWorld) {
        // Builds the shader only when the pair is new. References into a std::map stay valid as
        // others are added, so the result can be returned.
        Shader& shader = shaders.try_emplace({material.shading, placing}, material.shading, placing).first->second;
        shader.program.Use();
        glUniformMatrix4fv(shader.model, 1, GL_FALSE, &toWorld[0][0]);
        glUniform4fv(shader.parameters, kMaterialParameterCount, &values[0][0]);
        // Under the premultiplied blending that Graphics sets, a fragment with alpha 0 adds to
        // what is behind it without covering it, which is what additive materials want.
        glUniform1f(shader.coverage, material.blend == Blend::Additive ? 0 : 1);

        if (material.twoSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            // Front faces are normally clockwise. A mirroring matrix, such as a scale of (-1, 1,
            // 1) with determinant -1, reverses the winding, so the test is reversed too; otherwise
            // the mesh would show its inside.
            glFrontFace(glm::determinant(glm::mat3(toWorld)) < 0 ? GL_CCW : GL_CW);
        }
        return shader;
    }

    const Buffers& Bind(const Model& model) {
        // Keyed by address and uploaded once, so later changes to a model's vertices or indices
        // would not be drawn.
        const Buffers& bound = buffers.try_emplace(&model, model).first->second;
        glBindVertexArray(bound.layout);
        return bound;
    }

    // Expects the model's vertex array to be bound. That array remembers its index buffer, so the
    // full one is put back at the end; otherwise a later crowd of this model would draw from the
    // part.
    void DrawPart(const Buffers& bound, std::span<const uint32_t> indices) {
        if (indices.empty()) return;
        part.Ensure();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, part);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
        gl::DrawIndexed(static_cast<int>(indices.size()));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, bound.indices);
    }

    gl::Name part{gl::Kind::Buffer};
    std::map<std::pair<Shading, Placing>, Shader> shaders;
    std::map<const Model*, Buffers> buffers;  // Assets last as long as the process.
    std::vector<Crowd> crowds;
};

MeshPass::MeshPass() : device_(std::make_unique<Device>()) {}
MeshPass::~MeshPass() = default;

// Having bones selects the skinned shader. `viewProjection` serves only to choose the tiles in
// view, and models without tiles are drawn whole.
void MeshPass::Draw(const Model& model, const Mat4& toWorld, const Mat4& viewProjection, std::span<const Mat4> bones,
                    const Material& material, const MaterialValues& values) {
    const bool skinned = !bones.empty();
    const Shader& shader = device_->Use(material, values, skinned ? Placing::Skinned : Placing::Single, toWorld);
    if (skinned) glUniformMatrix4fv(shader.bones, static_cast<GLsizei>(bones.size()), GL_FALSE, &bones[0][0][0]);
    const Buffers& bound = device_->Bind(model);
    if (!bound.tiles) return gl::DrawIndexed(static_cast<int>(model.indices.size()));
    const bool backs = material.twoSided || material.shading == Shading::Grass;  // Grass may bend round to the eye.
    // The product takes points straight from model space to clip space, so tiles can be tested
    // without moving them into the world first.
    device_->DrawPart(bound, bound.tiles->InView(viewProjection * toWorld, backs));
}

void MeshPass::AddToCrowd(const Model& model, const Mat4& toWorld, const Material& material,
                          const MaterialValues& values) {
    for (Crowd& crowd : device_->crowds) {
        // Model and material are compared by address, the values by content, so a renderer with a
        // parameter of its own lands in another crowd. Full crowds are passed over, and a new one
        // starts when none has room.
        const bool alike = crowd.model == &model && crowd.material == &material && crowd.values == values;
        if (alike && crowd.places.size() < kMatrixCount) return crowd.places.push_back(toWorld);
    }
    device_->crowds.push_back({&model, &material, values, {toWorld}});
}

void MeshPass::DrawCrowds() {
    // Empties the queue before drawing, so the next picture starts without old copies even if a
    // draw throws.
    for (const Crowd& crowd : std::exchange(device_->crowds, {})) {
        const Shader& shader = device_->Use(*crowd.material, crowd.values, Placing::Crowd, Mat4(1));
        const int copies = static_cast<int>(crowd.places.size());
        // Places travel in the same matrix array that holds bones for skinned models. Each already
        // leads to the world, so the model matrix above is the identity.
        glUniformMatrix4fv(shader.bones, copies, GL_FALSE, &crowd.places[0][0][0]);
        device_->Bind(*crowd.model);
        gl::DrawCopies(static_cast<int>(crowd.model->indices.size()), copies);
    }
}

}  // namespace engine
