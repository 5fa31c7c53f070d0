#pragma once

#include "engine/text/font.h"
#include "engine/text/shaped_text.h"

namespace engine {

class Batch;

inline constexpr Color kOutlineInk = Color::Hex(0x161C2E);

/// Shapes, arranges and draws a component's text, and repeats no step whose inputs are the same as last time.
class Lettering {
public:
    /// Where the text's box lies in the batch's space.
    struct Plane {
        Vec3 origin;  ///< Its bottom left.
        Vec3 right, up;
        float pixelsPerUnit = 1;  ///< How finely to rasterise.
        bool onPixels = false;    ///< It is upright and unscaled on the screen, so glyphs can sit on whole pixels.
    };
    struct Ink {
        Color color, outlineColor;
        float outline = 0, shadow = 0;
        bool grey = false;
    };

    /// The next of a few fixed scales, so that a text that grows or shrinks is not rasterised anew in every frame.
    static float StepUp(float scale);

    Lettering();
    ~Lettering();

    const ShapedText& Shape(const std::string& text, Asset<Font> font, bool colorTags);
    /// Of the text that was shaped last.
    const TextLayout& Arrange(const TextFormat& format, Vec2 box);
    /// As it was arranged last.
    void Draw(Batch& batch, const Plane& plane, const Ink& ink) const;

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

}  // namespace engine
