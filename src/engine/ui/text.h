#pragma once

#include "engine/text/lettering.h"
#include "engine/ui/element.h"

namespace engine {

/// A text in its rectangle: centred, wrapped, and shrunk as far as `minSize` when it does not fit. Setting it costs
/// nothing until it is measured or drawn. Pointers pass through it.
class Text : public Graphic {
public:
    const std::string& Value() const { return text_; }
    void Value(std::string text);
    /// Takes every field but the text.
    void CopyStyle(const Text& other);

    /// On one line, at its full size.
    float PreferredWidth() const;
    /// Wrapped to the rectangle's width, at its full size.
    float PreferredHeight() const;
    /// How it lies in its rectangle: the size it shrank to, its lines, whether it overflows.
    const TextLayout& Arranged() const;
    const ShapedText& Shaped() const;

    void Draw(Batch& batch, const Placement& placement, const Setting& setting) const override;

    Asset<Font> font;  ///< Empty: the ordinary one.
    float size = 28;
    float minSize = 20;
    Anchor align = Anchor::At({0.5f, 0.5f});
    bool wrap = true;
    float lineSpacing = 1;
    bool balance = false;  ///< Wrapped lines of even length.
    bool colorTags = true;
    float outline = 0;
    float shadow = 0;  ///< How far the outline is drawn out downwards.
    Color outlineColor = kOutlineInk;

private:
    TextFormat Format() const { return {size, std::min(minSize, size), align.Centre(), wrap, lineSpacing, balance}; }

    std::string text_;
    FIELDS(text_, font, size, minSize, align, wrap, lineSpacing, balance, colorTags, outline, shadow, outlineColor);

    mutable Lettering lettering_;
};

}  // namespace engine
