#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/text/lettering.h"

namespace engine {

/// A text in the 3D world, white with a dark outline and facing the camera unless told otherwise. It breaks only at
/// line ends, and is rasterised for the size it has on the screen.
class WorldText : public Renderer {
public:
    const std::string& Value() const { return text_; }
    void Value(std::string text) { text_ = std::move(text); }

    std::optional<BoundingSphere> Bounds() const override;
    void Draw(DrawContext& context) override;
    /// Its width and height in ems.
    Vec2 Extent();

    Asset<Font> font;   ///< Empty: the ordinary one.
    float size = 0.7f;  ///< The em, in world units before the object's scale.
    Color color;
    Vec2 pivot{0.5f, 0.5f};  ///< The point of the text that lies on its object; it aligns the lines too.
    float outline = 0.1f;    ///< In ems.
    Color outlineColor = kOutlineInk;
    Facing facing = Facing::Camera;

private:
    std::string text_;
    FIELDS(text_, font, size, color, pivot, outline, outlineColor, facing);

    /// Lays the text out as it is drawn.
    const TextLayout& Arrange();

    Lettering lettering_;
};

}  // namespace engine
