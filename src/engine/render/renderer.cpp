/*
 * Enters live renderers in the run's `RenderList` and gives them their look. Values start from the
 * material, or a plain one, and the renderer's own parameters go over them.
 */
#include "engine/render/renderer.h"

#include "engine/render/batch.h"
#include "engine/render/render_list.h"

namespace engine {

ENGINE_COMPONENT(Renderer);
ENGINE_COMPONENT(FlatRenderer);

Color Renderer::ColorParameter(std::string_view name) const {
    const Vec4 value = Parameter(name);
    return {value.r, value.g, value.b, value.a};
}

void Renderer::OnEnable() {
    Use<RenderList>().Add(*this);
}

void Renderer::OnDisable() {
    // This also ends `Advance`, so `FollowFrames` must be called again at each enabling.
    Use<RenderList>().Remove(*this);
}

void Renderer::FollowFrames() {
    Use<RenderList>().Follow(*this);
}

const Material& Renderer::Look() const {
    static const Material plain;
    return material ? *material : plain;
}

MaterialValues Renderer::Values() const {
    MaterialValues values = Look().Values();
    // Applied last, so that its own parameters win over the material's.
    parameters.ApplyTo(values);
    return values;
}

float Renderer::Magnification() const {
    // A mirroring scale is negative; only its size counts here.
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

const Sprite* FlatRenderer::Picture() const {
    const Asset<Sprite> picture = sprite ? sprite : Look().sprite;
    return picture ? &*picture : nullptr;
}

Paint FlatRenderer::PaintWith(const Sprite* picture) const {
    return {.texture = picture ? picture->texture.get() : nullptr,
            .additive = Look().blend == Blend::Additive ? 1 : additive};
}

}  // namespace engine
