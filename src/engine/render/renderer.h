#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace engine {

class Batch;
class MeshPass;
struct Paint;

/// What a renderer draws with.
struct DrawContext {
    const View& view;
    Batch& batch;  ///< In world space.
    MeshPass& meshes;
    const Sprite& softDot;  ///< White, fading out towards its rim.
};

/// The base of everything that is drawn in the world. While it is live and its bounds are in view it is asked to draw:
/// solid ones first, then the rest by `order`, and within an order from far to near.
class Renderer : public Component {
public:
    Asset<Material> material;       ///< None: plainly lit, or plainly blended.
    MaterialParameters parameters;  ///< Its own, over the material's: `parameters.Set("flash", kWhite)`.
    int order = 0;
    FIELDS(material, parameters, order);

    /// A parameter as it is drawn.
    Vec4 Parameter(std::string_view name) const { return Values()[MaterialParameterIndex(name)]; }
    Color ColorParameter(std::string_view name) const;

    /// In the world; none while it has nothing to draw.
    virtual std::optional<BoundingSphere> Bounds() const { return {}; }
    virtual void Draw(DrawContext& /*context*/) {}
    /// It hides what is behind it.
    virtual bool Solid() const { return false; }
    virtual int Order() const { return order + Look().order; }

protected:
    /// Things that lie on the ground are drawn this far ahead of the rest.
    static constexpr int kGroundOrder = -10;

    // An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

    /// From now until it is disabled, `Advance` is called at the end of every frame, drawn or not.
    void FollowFrames();
    virtual void Advance() {}

    const Material& Look() const;
    MaterialValues Values() const;
    /// The largest of the owner's scales in the world.
    float Magnification() const;

private:
    friend class RenderList;
    int slot_ = -1;
    int64_t serial_ = 0;
};

/// A renderer of flat shapes, all of which share the batch.
class FlatRenderer : public Renderer {
public:
    Asset<Sprite> sprite;
    Color color;
    float additive = 0;  ///< 0 covers what is behind, 1 only adds light. An additive material makes it 1.
    FIELDS(sprite, color, additive);

protected:
    /// Its own sprite, or the material's, or null.
    const Sprite* Picture() const;
    Paint PaintWith(const Sprite* picture) const;
    /// `color` times the parameter "_Color".
    Color Tint() const { return color * ColorParameter("_Color"); }
};

}  // namespace engine
