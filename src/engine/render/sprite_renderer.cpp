/*
 * Draws sprites and blob shadows as single quads handed to the context's batch. A sprite takes its
 * two axes from FacingAxes, turns them by its spin, scales them, and then crops rectangle and
 * picture alike by "_Health". A shadow lies flat along the world's axes and draws itself from its
 * own bounds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/clock.h"
#include "engine/render/batch.h"

namespace engine {
namespace {

constexpr float kPulseDepth = 0.35f;
constexpr float kShadowLift = 0.08f;    // Clear of paths and patches on the ground.
constexpr float kShadowSpread = 1.45f;  // The soft dot looks smaller than it is.
constexpr Color kShadowColor = Color::Hex(0x161C3C);

}  // namespace

ENGINE_COMPONENT(SpriteRenderer);
ENGINE_COMPONENT(BlobShadow);

std::pair<Vec3, Vec3> FacingAxes(Facing facing, const View& view, Vec3 position, Quat rotation, Vec3 motion) {
    if (facing == Facing::Ground) return {rotation * kRight, rotation * kForward};
    if (facing == Facing::Front) return {rotation * kRight, rotation * kUp};
    if (facing != Facing::Camera) {
        const Vec3 up = facing == Facing::Upright ? rotation * kUp : Normalized(motion);
        // The right axis is perpendicular to both the up axis and the line of sight. When these
        // are parallel, or there is no motion, it comes out zero and the camera's own axes serve
        // instead.
        const Vec3 right = Normalized(Cross(up, position - view.position));
        if (right != kZero) return {right, up};
    }
    return {view.right, view.up};
}

std::optional<BoundingSphere> SpriteRenderer::Bounds() const {
    // The distance from the pivot to the farthest corner, so the sphere holds at any spin or
    // facing. Size (2, 2) with pivot (0, 0.5) gives the length of (2, 1), about 2.24.
    return BoundingSphere{Position(), Length(size * glm::max(pivot, 1.0f - pivot)) * Magnification()};
}

void SpriteRenderer::Draw(DrawContext& context) {
    const Object& owner = Owner();
    const Vec3 scale = owner.WorldScale();
    // For these two the quad's height runs along the object's forward axis, so z is the scale that
    // applies.
    const bool alongZ = facing == Facing::Ground || facing == Facing::Motion;
    const Vec2 extent = size * Vec2(scale.x, alongZ ? scale.z : scale.y);
    const auto [across, along] = FacingAxes(facing, context.view, Position(), owner.Rotation(), owner.Forward());
    const float turn = spin * Clock::Time() * kDegToRad;
    // Both axes turn before they are scaled; the other way round, a spinning oblong would shear.
    const Vec3 width = (across * std::cos(turn) - along * std::sin(turn)) * extent.x;
    const Vec3 height = (along * std::cos(turn) + across * std::sin(turn)) * extent.y;

    const float shown = Clamp01(Parameter("_Health").x);
    // Keeps the left edge in place as the share shrinks. With pivot 0.5 and half shown, the centre
    // moves left by a quarter of the width and the quad spans -0.5 to 0.
    const Vec3 centre = Position() + width * (shown / 2 - pivot.x) + height * (0.5f - pivot.y);
    Color tint = Tint();
    tint.a *= 1 - kPulseDepth * PingPong(Clock::Time() * pulse * 2, 1);

    const Sprite* picture = Picture();
    const Vec2 from = Parameter("_MainTex");
    // The picture is cropped, not squeezed, by the share shown. Tiling (0.25, 1) with a shift of
    // 0.5 shows 0.5 to 0.75, the third of four frames.
    const Vec2 to = from + tiling * Vec2(shown, 1);
    context.batch.Quad(centre, width * (shown / 2), height * 0.5f, picture ? picture->Uv(from) : from,
                       picture ? picture->Uv(to) : to, tint, PaintWith(picture));
}

std::optional<BoundingSphere> BlobShadow::Bounds() const {
    const Vec3 position = Position();
    return BoundingSphere{WithY(position, ground.value_or(position.y) + kShadowLift),
                          radius * kShadowSpread * Magnification()};
}

void BlobShadow::Draw(DrawContext& context) {
    // Bounds has a value in every case here, so it can be dereferenced unchecked.
    const auto [centre, reach] = *Bounds();
    const Sprite& dot = context.softDot;
    context.batch.Quad(centre, kRight * reach, kForward * reach, dot.uvBottomLeft, dot.uvTopRight,
                       kShadowColor.WithAlpha(opacity), {.texture = dot.texture.get()});
}

}  // namespace engine
