#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/text/typeface.h"

namespace engine {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// The side of an icon that stands for a letter, and how far it hangs below the baseline, in ems.
inline constexpr float kIconSide = 1.2f;
inline constexpr float kIconDrop = 0.25f;

/// How a text is to lie in its box.
struct TextFormat {
    float size = 28;
    float minSize = 28;           ///< A text that does not fit shrinks down to this.
    glm::vec2 align{0.5f, 0.5f};  ///< (0, 0) is bottom left, (1, 1) top right.
    bool wrap = true;
    float lineSpacing = 1;
    bool balance = false;  ///< Wrapped lines are made as even as their number allows, none left nearly empty.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    Typeface* face = nullptr;  ///< Null for an icon,
    uint32_t index = 0;        ///< and then this is the letter it stands for.
    glm::vec2 pen{0};          ///< From the bottom left of the box.
    std::optional<glm::vec4> color;
};

/// A text laid out in a box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;  ///< After shrinking.
    int lineCount = 0;
    glm::vec2 extent{0};
    glm::vec2 end{0};        ///< The pen after the last character.
    bool overflows = false;  ///< It leaves the box, or a word had to be cut in two.
};

/// A UTF-8 text turned into glyphs, ready to be broken into lines at any size and width.
class ShapedText {
public:
    struct Options {
        std::string family;
        std::string iconLetters;  ///< ASCII characters that become icons.
        bool colorTags = true;
    };

    ShapedText(std::string_view text, const Options& options);

    /// Without its tags.
    const std::string& Plain() const { return plain_; }
    /// The characters that no installed font can draw.
    const std::string& Missing() const { return missing_; }

    /// The room the text takes at its full size when lines may be `width` long.
    glm::vec2 Measure(const TextFormat& format, float width = kUnbounded) const;
    TextLayout Arrange(const TextFormat& format, glm::vec2 box) const;

private:
    enum class Kind : uint8_t { Ink, Space, LineEnd };
    struct Glyph : ShapedGlyph {
        Typeface* face = nullptr;
        Kind kind = Kind::Ink;
        std::optional<glm::vec4> color;
    };
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };
    struct Lines {
        std::vector<Line> lines;
        glm::vec2 extent{0};
        bool cutsWord = false;
    };

    void AddRun(Typeface* face, size_t begin, size_t end);
    bool MayBreakBefore(size_t glyph, bool phrases) const;
    Line MakeLine(size_t begin, size_t end) const;
    /// Lengths in ems.
    Lines BreakLines(const TextFormat& format, float width) const;
    /// The same number of lines at the least width.
    Lines Balanced(const TextFormat& format, const Lines& broken) const;

    std::string plain_;
    std::string missing_;
    std::vector<Glyph> glyphs_;
    float lineAdvance_;
    bool inPhrases_;                    // Japanese, which breaks between phrases where it can.
    mutable std::vector<bool> breaks_;  // By byte; found when a line first turns out too long.
    mutable std::vector<bool> phraseBreaks_;
};

}  // namespace engine
