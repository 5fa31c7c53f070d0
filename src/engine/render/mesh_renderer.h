#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Animator;
struct Model;

/// Draws a model in one call. A model with bones is posed by the nearest animator on its object or above, and may be
/// swapped at any time for another on the same rig.
class MeshRenderer : public Renderer {
public:
    Asset<Model> model;
    bool crowd = false;  ///< For a small solid model that comes in numbers: its copies share a call, and have no pose.
    FIELDS(model, crowd);

    std::optional<BoundingSphere> Bounds() const override;
    void Draw(DrawContext& context) override;
    bool Solid() const override { return Look().blend == Blend::Opaque; }
};

/// Reads the models that the renderers of a tree draw, inactive parts too, so that making or showing it later reads
/// no file: the loading bar's work for what would otherwise be read in the middle of play.
void ReadModels(const Object& tree);

}  // namespace engine
