/*
 * Passes a model with its material values to the mesh pass, either to be drawn at once or, for a
 * solid crowd member, to wait for `DrawCrowds`. Without a model `Bounds` is empty, which keeps the
 * renderer out of `RenderList::Visible`, so `Draw` takes the model as present.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/anim/animator.h"
#include "engine/assets/model.h"
#include "engine/render/batch.h"
#include "engine/render/mesh_pass.h"

namespace engine {
namespace {

// How far a pose may reach beyond the unposed model.
constexpr float kPoseReach = 1.75f;

}  // namespace

ENGINE_COMPONENT(MeshRenderer);

std::optional<BoundingSphere> MeshRenderer::Bounds() const {
    if (!model) return {};
    const BoundingSphere own = BoundingSphere::Around(model->boundsMin, model->boundsMax);
    // A skinned model of radius 2 at scale 3 gets 2 * 3 * 1.75 = 10.5.
    return BoundingSphere{Owner().ToWorld(own.centre),
                          own.radius * Magnification() * (model->Skinned() ? kPoseReach : 1)};
}

void MeshRenderer::Draw(DrawContext& context) {
    // A crowd member whose material blends is not solid, so it goes on to the direct draw below.
    if (crowd && Solid()) return context.meshes.AddToCrowd(*model, Owner().Matrix(), Look(), Values());
    context.batch.Flush();  // What is waiting there lies behind this.
    const Ref<Animator> animator = model->Skinned() ? Owner().GetInParents<Animator>() : nullptr;
    const std::span<const Mat4> bones = animator ? animator->SkinMatrices(*model) : std::span<const Mat4>();
    context.meshes.Draw(*model, Owner().Matrix(), context.view.viewProjection, bones, Look(), Values());
}

void ReadModels(const Object& tree) {
    for (const Ref<MeshRenderer>& renderer : tree.GetAllInChildren<MeshRenderer>(true))
        if (renderer->model) renderer->model.Read();
}

}  // namespace engine
