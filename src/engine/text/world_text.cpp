/*
 * Lays a text out once in ems, then scales the axes it is drawn along to world units and picks the
 * raster size from how tall an em appears on the screen at the text's depth.
 */
#include "engine/text/world_text.h"

#include "engine/render/graphics.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

constexpr float kWidestByte = 1.4f;  // Ems; enough to bound a text without shaping it.
constexpr float kNearest = 0.5f;

}  // namespace

ENGINE_COMPONENT(WorldText);

std::optional<BoundingSphere> WorldText::Bounds() const {
    if (text_.empty() || color.a <= 0) return std::nullopt;
    // Counts bytes, so a character of several bytes only makes the sphere larger.
    return BoundingSphere{Position(), float(text_.size() + 1) * kWidestByte * size * Magnification()};
}

const TextLayout& WorldText::Arrange() {
    lettering_.Shape(text_, font, true);
    return lettering_.Arrange({.size = 1, .minSize = 1, .align = pivot, .wrap = false}, {0, 0});
}

Vec2 WorldText::Extent() {
    return text_.empty() ? Vec2(0) : Vec2(Arrange().extent);
}

void WorldText::Draw(DrawContext& context) {
    Arrange();

    const View& view = context.view;
    const auto [right, up] = FacingAxes(facing, view, Position(), Owner().Rotation(), Owner().Forward());
    const Vec3 em = Owner().WorldScale() * size;
    // The floor keeps the divisor in the next step above zero for a text beside or behind the
    // viewer.
    const float depth = std::max(Dot(Position() - view.position, view.forward), kNearest);
    // The view is 2 * spread.y * depth world units high there: with spread.y 0.5 and depth 10, 10
    // units share the screen's height.
    const float pixelsPerWorldUnit = Screen::Height() * Graphics::PixelsPerUnit() / (2 * view.spread.y * depth);
    lettering_.Draw(
        context.batch,
        {Position(), right * em.x, up * em.y, Lettering::StepUp(size * Magnification() * pixelsPerWorldUnit)},
        {color, outlineColor, outline});
}

}  // namespace engine
