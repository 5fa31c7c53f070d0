/*
 * Turns text into a flat list of glyphs once, then breaks and places that list as often as needed.
 * The constructor strips colour tags, cuts the text into runs of one typeface, and shapes each,
 * with icons and line ends slotted in between. Everything up to line breaking is measured in ems,
 * so one shaped text serves all sizes; Arrange multiplies by the size at the end. Glyphs keep
 * their byte offset in the plain text, which ties them to colours and permitted breaks. Break
 * positions are computed only when a line first sticks out, and are then cached.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include "engine/text/color_tags.h"

namespace engine {
namespace {

// In ems. Every script shares one line box, with the capitals in its middle, so a label sits alike in all languages.
constexpr float kLineHeight = 1.2f;
// From the top of the line box to the baseline. Together with kIconDrop it makes 1.2, so a square
// icon fills the box exactly.
constexpr float kBaselineDepth = 0.95f;
constexpr float kStackedLineAdvance = 1.45f;  // For scripts that pile marks above and below their letters.
constexpr float kLeading = 0.2f;              // The part of a line's height that holds no ink and may leave the box.
constexpr float kIconMargin = 0.06f;
// Absorbs rounding, so that a text given just the width it measured does not wrap.
constexpr float kSlack = 1e-3f;
constexpr int kBalanceSteps = 12;  // Halvings of the width, to a few thousandths of a line.

/// Reads the character at `offset` and moves past it.
UChar32 NextCharacter(std::string_view text, size_t& offset) {
    UChar32 character = 0;
    // Malformed bytes read as U+FFFD and the offset still advances, so loops over the text end.
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return character;
}

UScriptCode ScriptOf(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(character, &status);
}

bool StacksMarks(UScriptCode script) {
    return script == USCRIPT_THAI || script == USCRIPT_LAO || script == USCRIPT_KHMER || script == USCRIPT_MYANMAR;
}

/// Korean is written with spaces and reads badly when broken between the syllables of a word.
bool IsInsideKoreanWord(std::string_view text, size_t offset) {
    auto before = static_cast<int32_t>(offset);
    UChar32 previous = 0;
    U8_PREV_OR_FFFD(text.data(), 0, before, previous);
    // Digits count as part of the word too, so a number stays with the Hangul syllable that
    // follows it.
    return u_isalnum(previous) && ScriptOf(NextCharacter(text, offset)) == USCRIPT_HANGUL;
}

/// With `phrases`, only between the phrases of Japanese, which reads badly when broken inside a word; elsewhere
/// Japanese may break between any two letters.
std::vector<bool> FindLineBreaks(std::string_view text, bool phrases) {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::LocalUBreakIteratorPointer letters(ubrk_open(UBRK_LINE, "@lb=strict", nullptr, 0, &status));
    static const icu::LocalUBreakIteratorPointer words(
        ubrk_open(UBRK_LINE, "ja@lb=strict;lw=phrase", nullptr, 0, &status));
    const icu::LocalUBreakIteratorPointer& breaker = phrases ? words : letters;
    const icu::LocalUTextPointer source(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    std::vector<bool> breaks(text.size());
    // With no break allowed anywhere, BreakLines falls back to cutting words.
    if (breaker.isNull()) return breaks;
    ubrk_setUText(breaker.getAlias(), source.getAlias(), &status);
    // The first boundary returned lies past 0, so there is a character to look back at. The one at
    // the end of the text has no byte to mark.
    for (int32_t at = 0; (at = ubrk_next(breaker.getAlias())) != UBRK_DONE && at < std::ssize(text);) {
        breaks[static_cast<size_t>(at)] = !IsInsideKoreanWord(text, static_cast<size_t>(at));
    }
    return breaks;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const Options& options)
    : lineAdvance_(kLineHeight), inPhrases_(TextLanguage().starts_with("ja")) {
    const UntaggedText untagged = options.colorTags ? ParseColorTags(text) : UntaggedText{std::string(text), {}};
    plain_ = untagged.plain;

    Typeface* runFace = nullptr;
    size_t runBegin = 0;
    for (size_t next = 0; next < plain_.size();) {
        const size_t at = next;
        const UChar32 character = NextCharacter(plain_, next);
        const bool isIcon = character < 0x80 && options.iconLetters.find(plain_[at]) != std::string::npos;
        const bool clings = (U_GET_GC_MASK(character) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
        if (StacksMarks(ScriptOf(character))) lineAdvance_ = kStackedLineAdvance;

        Typeface* face = nullptr;
        // A combining mark or joiner stays in the run of the letter before it, since shaping can
        // only attach it within one face.
        if (clings && runFace) {
            face = runFace;
        } else if (!isIcon && character >= ' ') {
            face = Typeface::For(static_cast<char32_t>(character), options.family);
        }
        if (face != runFace) {
            // The finished run goes in before the icon or line end below, which keeps glyphs_ in
            // text order.
            AddRun(runFace, runBegin, at);
            runFace = face;
            runBegin = at;
        }
        Glyph special;
        special.index = static_cast<uint32_t>(character);
        special.offset = static_cast<uint32_t>(at);
        // Other control characters get neither a face nor a special glyph and so vanish.
        if (isIcon) {
            special.advance = kIconSide + 2 * kIconMargin;
            special.shift = {kIconMargin, 0};
            glyphs_.push_back(special);
        } else if (character == '\n') {
            special.kind = Kind::LineEnd;
            glyphs_.push_back(special);
        }
    }
    AddRun(runFace, runBegin, plain_.size());
    // Colouring after shaping lets a tag sit inside a word without splitting its run. A ligature
    // takes the colour at its first byte.
    for (Glyph& glyph : glyphs_) glyph.color = untagged.ColorAt(glyph.offset);
}

void ShapedText::AddRun(Typeface* face, size_t begin, size_t end) {
    if (!face) return;
    for (const ShapedGlyph& shaped : face->Shape(plain_, begin, end)) {
        size_t next = shaped.offset;
        // ICU does not count a no-break space as whitespace, so it is treated as ink.
        const bool isSpace = u_isWhitespace(NextCharacter(plain_, next));
        // Glyph 0 is what a font gives for a character it lacks.
        if (shaped.index == 0) missing_.append(plain_, shaped.offset, next - shaped.offset);
        glyphs_.push_back({shaped, face, isSpace ? Kind::Space : Kind::Ink, std::nullopt});
    }
}

bool ShapedText::MayBreakBefore(size_t glyph, bool phrases) const {
    std::vector<bool>& breaks = phrases ? phraseBreaks_ : breaks_;
    if (breaks.empty()) breaks = FindLineBreaks(plain_, phrases);
    // Needs a glyph before this one. Glyphs of one cluster share an offset and must not be parted.
    return breaks[glyphs_[glyph].offset] && glyphs_[glyph].offset != glyphs_[glyph - 1].offset;
}

ShapedText::Line ShapedText::MakeLine(size_t begin, size_t end) const {
    // The width leaves out trailing spaces, but the line's end keeps them, so the pen in Arrange
    // still moves past them.
    Line line{begin, end, 0};
    while (end > begin && glyphs_[end - 1].kind == Kind::Space) --end;
    for (size_t i = begin; i < end; ++i) line.width += glyphs_[i].advance;
    return line;
}

ShapedText::Lines ShapedText::BreakLines(const TextFormat& format, float width) const {
    Lines result;
    size_t begin = 0;
    float pen = 0;
    for (size_t i = 0; i < glyphs_.size();) {
        const Glyph& glyph = glyphs_[i];
        pen += glyph.advance;
        // Spaces may hang over the edge. The first cluster of a line never sticks out, so each
        // wrapped line takes at least one and the loop advances.
        const bool sticksOut =
            format.wrap && pen > width + kSlack && glyph.kind == Kind::Ink && glyph.offset != glyphs_[begin].offset;
        if (glyph.kind == Kind::LineEnd) {
            result.lines.push_back(MakeLine(begin, i++));
        } else if (sticksOut) {
            // Walks back to the nearest permitted break. If "aa bb" has advances of 1 and the
            // width is 3, the first b brings the pen to 4; the break before it is allowed, so the
            // line is "aa" plus a hanging space, 2 wide.
            size_t cut = i;
            // Between phrases where the line holds one, else wherever the script allows.
            for (const bool phrases : {inPhrases_, false}) {
                for (cut = i; cut > begin && !MayBreakBefore(cut, phrases);) --cut;
                if (cut > begin) break;
            }
            if (cut == begin) {
                result.cutsWord = true;
                // Steps back to the start of the cluster, which cannot be the line's first, as
                // sticksOut rules that out.
                for (cut = i; glyphs_[cut].offset == glyphs_[cut - 1].offset;) --cut;
            }
            result.lines.push_back(MakeLine(begin, cut));
            i = cut;
        } else {
            ++i;
            continue;
        }
        begin = i;
        pen = 0;
    }
    // Added even for an empty text or after a final newline, so there is always a line to measure.
    result.lines.push_back(MakeLine(begin, glyphs_.size()));
    // Three lines at normal spacing take 1.2 + 2 * 1.2 = 3.6 ems.
    result.extent = {std::ranges::max(result.lines, {}, &Line::width).width,
                     kLineHeight + static_cast<float>(result.lines.size() - 1) * lineAdvance_ * format.lineSpacing};
    return result;
}

ShapedText::Lines ShapedText::Balanced(const TextFormat& format, const Lines& broken) const {
    // The narrowest width that breaks into no more lines, found by halving.
    float narrow = broken.extent.x / static_cast<float>(broken.lines.size()), wide = broken.extent.x;
    // Wide is a width known to work, and narrow starts at an even share. Lines of 10 and 2 ems
    // begin between 5 and 10 and try 7.5 first.
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float width = (narrow + wide) / 2;
        const Lines tried = BreakLines(format, width);
        (tried.lines.size() > broken.lines.size() || tried.cutsWord ? narrow : wide) = width;
    }
    return BreakLines(format, wide);
}

glm::vec2 ShapedText::Measure(const TextFormat& format, float width) const {
    return BreakLines(format, width / format.size).extent * format.size;
}

TextLayout ShapedText::Arrange(const TextFormat& format, glm::vec2 box) const {
    TextLayout layout;
    Lines broken;
    // Goes down by whole units and ends exactly on minSize: 28 with a minimum of 25.5 tries 28,
    // 27, 26 and 25.5.
    for (layout.size = format.size;; layout.size = std::max(format.minSize, layout.size - 1)) {
        const glm::vec2 room = box / layout.size;
        broken = BreakLines(format, room.x);
        // Without the leading, a single line needs 1.2 - 0.2 = 1 em, so size 28 fits a box 28
        // high.
        layout.overflows = !glyphs_.empty() && (broken.cutsWord || broken.extent.x > room.x + kSlack ||
                                                broken.extent.y - kLeading > room.y + kSlack);
        // The floor of 1 ends the descent before the size could step down to 0 and become a
        // divisor.
        if (!layout.overflows || layout.size <= std::max(format.minSize, 1.0f)) break;
    }
    if (format.balance && !layout.overflows && broken.lines.size() > 1) broken = Balanced(format, broken);
    layout.lineCount = static_cast<int>(broken.lines.size());
    layout.extent = broken.extent * layout.size;

    // Heights count upwards from the bottom of the box. One line of size 28 centred in a height of
    // 100 is 33.6 high, so its top is at 66.8 and its baseline at 40.2.
    const float top = (box.y - layout.extent.y) * format.align.y + layout.extent.y;
    float baseline = top - kBaselineDepth * layout.size;
    for (const Line& line : broken.lines) {
        // Each line aligns by its own width, and the last one leaves its pen here.
        layout.end = {(box.x - line.width * layout.size) * format.align.x, baseline};
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = glyphs_[i];
            if (glyph.kind == Kind::Ink) {
                layout.glyphs.push_back({glyph.face, glyph.index, layout.end + glyph.shift * layout.size, glyph.color});
            }
            layout.end.x += glyph.advance * layout.size;
        }
        baseline -= lineAdvance_ * format.lineSpacing * layout.size;
    }
    return layout;
}

}  // namespace engine
