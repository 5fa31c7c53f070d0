#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// A glyph as shaping leaves it. Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    uint32_t index = 0;   ///< In its typeface; 0 is the box that stands for a missing glyph.
    uint32_t offset = 0;  ///< First byte of the characters it draws.
    float advance = 0;
    glm::vec2 shift{0};
};

/// How a glyph is to be rasterised, in pixels.
struct GlyphRaster {
    float size = 0;
    float outline = 0;  ///< Above 0: the glyph grown by this much, to be drawn behind the plain one.
    float shift = 0;    ///< The pen's fraction of a pixel to the right.
};

/// Coverage of one glyph, a byte per pixel, top row first.
struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 topLeft{0};  ///< From the pen, y up.
    std::vector<uint8_t> pixels;
};

/// One installed font file, in the weight closest to bold. Typefaces are opened on first use and never closed.
class Typeface {
public:
    /// The typeface that draws `character`: `family` if it can, else the Noto face of the character's script, else
    /// any installed one. When none has it, the one that draws its missing-glyph box; null without any font at all.
    static Typeface* For(char32_t character, const std::string& family);

    Typeface(const std::string& file, int indexInFile);
    ~Typeface();

    const std::string& File() const;
    bool Has(char32_t character) const;
    /// Shapes the bytes [begin, end) of `text`, which are of one script.
    std::vector<ShapedGlyph> Shape(std::string_view text, size_t begin, size_t end) const;
    GlyphBitmap Rasterise(uint32_t glyph, const GlyphRaster& raster);

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

/// The language of the texts on screen as a tag such as "en", "zh-Hans", "zh-Hant", "ja" or "ko". It chooses between
/// the regional forms of Chinese characters.
const std::string& TextLanguage();
void TextLanguage(std::string tag);

}  // namespace engine
