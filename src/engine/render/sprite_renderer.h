#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Which way a flat shape is turned.
///   Camera: to the screen.  Upright: to the screen, but standing along its object's up axis.
///   Ground: lying in its object's x and z.  Front: standing in its object's x and y.
///   Motion: to the screen, with its top leading the way it moves; for a sprite, along its object's forward axis.
ENGINE_ENUM(Facing, Camera, Upright, Ground, Front, Motion);

/// The right and up of a shape turned that way, each of length 1.
std::pair<Vec3, Vec3> FacingAxes(Facing facing, const View& view, Vec3 position, Quat rotation, Vec3 motion);

/// Draws one sprite in the world, or without one a plain rectangle. The parameter "_Health" shows only that share of
/// it, from the left, and "_MainTex" shifts the picture by that share of its size.
class SpriteRenderer : public FlatRenderer {
public:
    Vec2 size{1, 1};  ///< In world units, before the object's scale.
    Vec2 pivot{0.5f, 0.5f};
    Vec2 tiling{1, 1};  ///< The share of the sprite that is shown, for one frame of a strip.
    Facing facing = Facing::Camera;
    float spin = 0;   ///< Degrees a second.
    float pulse = 0;  ///< Times a second that it dims and brightens.
    FIELDS(size, pivot, tiling, facing, spin, pulse);

    std::optional<BoundingSphere> Bounds() const override;
    void Draw(DrawContext& context) override;
    int Order() const override { return Renderer::Order() + (facing == Facing::Ground ? kGroundOrder : 0); }
};

/// A soft round shadow on the ground under its object.
class BlobShadow : public Renderer {
public:
    float radius = 0.9f;
    float opacity = 0.4f;
    std::optional<float> ground;  ///< The height in the world that it stays at; without one, its object's.
    FIELDS(radius, opacity, ground);

    std::optional<BoundingSphere> Bounds() const override;
    void Draw(DrawContext& context) override;
    int Order() const override { return Renderer::Order() + 2 * kGroundOrder; }
};

}  // namespace engine
