/*
 * Takes a component's text from string to quads in three steps that must run in order: Shape,
 * Arrange, Draw. The first two keep their inputs beside their results in one Work object and
 * return the old result while the inputs are equal; shaping anew replaces the whole object and so
 * drops the layout. Drawing fetches each glyph from the shared atlas at a raster size that suits
 * the plane and lays it out along the plane's axes.
 */
#include "engine/text/lettering.h"

#include "engine/render/batch.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

// Pixels to the em.
constexpr float kSmallestRaster = 10;
constexpr float kLargestRaster = 320;
constexpr float kStepsPerOctave = 3;

/// Draws the glyphs of one text on one plane.
class Scribe {
public:
    Scribe(Batch& batch, const Lettering::Plane& plane, float size) : batch_(batch), plane_(plane), size_(size) {
        const float wanted = size * plane.pixelsPerUnit;
        raster_ = std::clamp(wanted, kSmallestRaster, kLargestRaster);
        // Once clamped, a raster pixel is no longer a screen pixel, so snapping would not sharpen
        // anything.
        plane_.onPixels &= raster_ == wanted;
        // Quads are divided by this, so a text raised from 7 pixels to 10 keeps its size in units.
        plane_.pixelsPerUnit = raster_ / size;
    }

    void Glyph(const PlacedGlyph& glyph, float outline, float drop, Color color) const {
        const float density = plane_.pixelsPerUnit;
        Vec2 pen = glyph.pen - Vec2(0, drop);
        float shift = 0;
        if (plane_.onPixels) {
            // Baselines fall on whole pixels and pens on half ones: sharp strokes, and still even spacing.
            const Vec2 exact = (Vec2(plane_.origin) + pen) * density;
            // An x of 10.3 becomes 10.5, drawn as a bitmap placed at 10 and rasterised with a
            // shift of 0.5. Only two shifts exist, so the atlas holds at most two copies of a
            // glyph for this.
            const float x = std::round(exact.x * 2) / 2;
            shift = x - std::floor(x);
            pen = Vec2(std::floor(x), std::round(exact.y)) / density - Vec2(plane_.origin);
        }
        const auto& entry = GlyphAtlas::Shared().Find(*glyph.face, glyph.index, {raster_, outline * density, shift});
        if (!entry.page) return;
        Quad(pen + (entry.bottomLeft + entry.size / 2.0f) / density, entry.size / density, entry.uvBottomLeft,
             entry.uvTopRight, color, {.texture = entry.page});
    }

    void Icon(Vec2 pen, const Sprite& sprite, const Lettering::Ink& ink) const {
        const Vec2 size = sprite.size * (kIconSide * size_ / std::max(sprite.size.x, sprite.size.y));
        // The longer side is 1.2 ems. A square icon reaches from 0.25 ems below the baseline to
        // 0.95 above.
        Quad(pen + Vec2(kIconSide / 2, kIconSide / 2 - kIconDrop) * size_, size, sprite.uvBottomLeft, sprite.uvTopRight,
             kWhite.WithAlpha(ink.color.a), {.texture = sprite.texture.get(), .grey = float(ink.grey)});
    }

private:
    void Quad(Vec2 centre, Vec2 size, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color, const Paint& paint) const {
        batch_.Quad(plane_.origin + plane_.right * centre.x + plane_.up * centre.y, plane_.right * (size.x / 2),
                    plane_.up * (size.y / 2), uvBottomLeft, uvTopRight, color, paint);
    }

    Batch& batch_;
    Lettering::Plane plane_;
    float size_;
    float raster_;
};

ShapedText::Options OptionsFor(Asset<Font> asset, bool colorTags) {
    static const Font kOrdinary;
    const Font& font = asset ? *asset : kOrdinary;
    ShapedText::Options options{font.family, {}, colorTags};
    for (const auto& [letter, sprite] : font.icons) options.iconLetters += letter;
    return options;
}

std::string Respell(std::string text, const Font& font) {
    // Words are replaced in the map's order, so a later one can match what an earlier one wrote.
    // The search resumes behind each replacement, so it ends even if the new text contains the
    // word. An empty word would match everywhere and is skipped.
    for (const auto& [word, written] : font.words)
        for (size_t at = 0; !word.empty() && (at = text.find(word, at)) != text.npos; at += written.size())
            text.replace(at, word.size(), written);
    return text;
}

}  // namespace

struct Lettering::Work {
    // As passed in, before respelling, because Shape compares it with its argument.
    std::string text, language;
    Asset<Font> font;
    bool colorTags;
    ShapedText shaped;

    std::optional<std::pair<TextFormat, Vec2>> arrangedFor;
    TextLayout layout;
};

Lettering::Lettering() = default;
Lettering::~Lettering() = default;

float Lettering::StepUp(float scale) {
    // Three steps to a doubling: 1.1 rises to about 1.26, the cube root of 2. Without the 0.01,
    // rounding could lift a scale that already is a step to the next one.
    return std::exp2(std::ceil(std::log2(scale) * kStepsPerOctave - 0.01f) / kStepsPerOctave);
}

const ShapedText& Lettering::Shape(const std::string& text, Asset<Font> font, bool colorTags) {
    if (!work_ || work_->text != text || work_->font != font || work_->colorTags != colorTags ||
        work_->language != TextLanguage()) {
        work_ = std::make_unique<Work>(text, TextLanguage(), font, colorTags,
                                       ShapedText(font ? Respell(text, *font) : text, OptionsFor(font, colorTags)));
    }
    return work_->shaped;
}

const TextLayout& Lettering::Arrange(const TextFormat& format, Vec2 box) {
    if (const std::pair inputs(format, box); work_->arrangedFor != inputs) {
        work_->layout = work_->shaped.Arrange(format, box);
        work_->arrangedFor = inputs;
    }
    return work_->layout;
}

void Lettering::Draw(Batch& batch, const Plane& plane, const Ink& ink) const {
    const TextLayout& layout = work_->layout;
    // A layout that was never arranged has size 0, which Scribe would divide by. Written as a
    // negation, the test also stops NaN.
    if (!(layout.size > 0 && plane.pixelsPerUnit > 0)) return;
    const Scribe scribe(batch, plane, layout.size);

    // The outline shows through a fading text, so it fades sooner.
    const Color behind = ink.outlineColor.WithAlpha(ink.outlineColor.a * ink.color.a * ink.color.a);
    // All shadows and outlines go down before the first face, so none covers a neighbouring
    // letter.
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.face && ink.shadow > 0) scribe.Glyph(glyph, ink.outline, ink.shadow, behind);
        if (glyph.face && ink.outline > 0) scribe.Glyph(glyph, ink.outline, 0, behind);
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (!glyph.face) {
            // The icon letters came from this same font in Shape, so the lookup finds its sprite.
            scribe.Icon(glyph.pen, *work_->font->icons.at({char(glyph.index)}), ink);
        } else if (const auto& tag = glyph.color; tag && !ink.grey) {
            // A tag replaces the ink's colour but still fades with it; grey text ignores tags.
            scribe.Glyph(glyph, 0, 0, {tag->r, tag->g, tag->b, tag->a * ink.color.a});
        } else {
            scribe.Glyph(glyph, 0, 0, ink.color);
        }
    }
}

}  // namespace engine
