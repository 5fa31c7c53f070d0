/*
 * Measures a text and draws it, with the shaped and arranged forms held in lettering_. Each
 * request shapes the text first and then measures or arranges the result. Setting a new text only
 * invalidates the layout around it.
 */
#include "engine/ui/text.h"

#include "engine/render/graphics.h"
#include "engine/ui/layout.h"

namespace engine {

ENGINE_COMPONENT(Text);

void Text::Value(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Layout::InvalidateAround(Owner());
}

void Text::CopyStyle(const Text& other) {
    // Generic, so that it ties the fields of the const `other` and of this text alike; assigning
    // the tuples copies through the references. A new style field has to be added here.
    const auto style = [](auto& t) {
        return std::tie(t.color, t.font, t.size, t.minSize, t.align, t.wrap, t.lineSpacing, t.balance, t.colorTags,
                        t.outline, t.shadow, t.outlineColor);
    };
    style(*this) = style(other);
}

float Text::PreferredWidth() const {
    return Shaped().Measure(Format()).x;
}

float Text::PreferredHeight() const {
    return Shaped().Measure(Format(), Frame().Width()).y;
}

const ShapedText& Text::Shaped() const {
    return lettering_.Shape(text_, font, colorTags);
}

const TextLayout& Text::Arranged() const {
    // Arrange is given no text, so shaping has to come first.
    Shaped();
    return lettering_.Arrange(Format(), Frame().Size());
}

void Text::Draw(Batch& batch, const Placement& placement, const Setting& setting) const {
    if (text_.empty() || color.a <= 0) return;
    Arranged();
    const float scale = std::max(Length(placement.right), Length(placement.up));
    // Neither turned nor scaled, but for rounding errors; only then is the scale left out of the
    // pixel density.
    const bool atRest = Distance(placement.right, {1, 0}) + Distance(placement.up, {0, 1}) < 1e-4f;
    lettering_.Draw(batch,
                    {.origin = Vec3(placement.ToScreen(Frame().LocalArea().min), 0),
                     .right = Vec3(placement.right, 0),
                     .up = Vec3(placement.up, 0),
                     .pixelsPerUnit = Graphics::PixelsPerUnit() * (atRest ? 1 : Lettering::StepUp(scale)),
                     .onPixels = atRest},
                    {setting.Apply(color), outlineColor, outline, shadow, setting.grey});
}

}  // namespace engine
