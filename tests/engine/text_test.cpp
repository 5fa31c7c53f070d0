/*
 * Checks how tagged text is parsed, matched to font faces, broken into lines and fitted into a
 * box. Expected line breaks are written as strings: the box is measured from one string, and the
 * last line must hold the same glyphs as another string laid out alone. This keeps font metrics
 * out of the expectations. The text language is state that outlasts a single ShapedText, so it has
 * to be set before the text it should affect is shaped.
 */
#include <gmock/gmock.h>

#include "engine/text/color_tags.h"
#include "engine/text/shaped_text.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const ShapedText::Options kPlain{"Quicksand"};
constexpr TextFormat kTopLeft{.size = 20, .minSize = 20, .align = {0, 1}};

// Measures at size 20, so a box built from it fits that string only for formats that also end up
// at 20.
float WidthOf(std::string_view text) {
    return ShapedText(text, kPlain).Measure(kTopLeft).x;
}

// Y grows upwards, so the last line has the lowest pens. Half the font size of slack above the
// layout's end keeps the line before it out.
std::vector<uint32_t> GlyphsOfLastLine(const TextLayout& layout) {
    std::vector<uint32_t> indices;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.pen.y < layout.end.y + layout.size / 2) indices.push_back(glyph.index);
    }
    return indices;
}

TEST(ColorTags, NestAndLeaveOtherBracketsAlone) {
    // The third closing tag has nothing to close, yet it still vanishes from the plain text, while
    // the malformed colour stays as written. Alpha 80 in hex is 128 of 255.
    const UntaggedText text =
        ParseColorTags("a<color=#FF000080>b<color=blue>c</color>d</color>e</color><color=#12>1<2");
    EXPECT_EQ(text.plain, "abcde<color=#12>1<2");
    const glm::vec4 red(1, 0, 0, 128 / 255.0f), blue(0, 0, 1, 1);
    EXPECT_THAT((std::array{text.ColorAt(0), text.ColorAt(1), text.ColorAt(2), text.ColorAt(3), text.ColorAt(4)}),
                ElementsAre(std::nullopt, red, blue, red, std::nullopt));
}

TEST(ShapedText, EachScriptFindsItsBoldFace) {
    for (auto [text, file] : {std::pair("Tiếng Việt", "Quicksand-Bold"),
                              {"剑灵", "NotoSansCJK-Bold"},
                              {"つるぎ", "NotoSansCJK-Bold"},
                              {"검령", "NotoSansCJK-Bold"},
                              {"น้ำแข็ง", "NotoSansThai-Bold"},
                              {"ខ្មែរ", "NotoSansKhmer-Bold"}}) {
        const ShapedText shaped(text, kPlain);
        EXPECT_EQ(shaped.Missing(), "") << text;
        for (const auto& glyph : shaped.Arrange(kTopLeft, {500, 50}).glyphs)
            EXPECT_THAT(glyph.face->File(), HasSubstr(file));
    }
    // Only the code point without a glyph is reported; the line break and the invalid byte are
    // not.
    EXPECT_EQ(ShapedText("a\U0010FFF0b\r\n\xFF", kPlain).Missing(), "\U0010FFF0");
}

TEST(ShapedText, TheLanguageChoosesTheFormOfAChineseCharacter) {
    const auto glyphIn = [](const char* language) {
        TextLanguage(language);
        return ShapedText("直", kPlain).Arrange(kTopLeft, {50, 50}).glyphs.at(0).index;
    };
    EXPECT_NE(glyphIn("ja"), glyphIn("zh-Hans"));
    EXPECT_EQ(glyphIn("zh-Hans"), glyphIn("en"));
}

TEST(ShapedText, BreaksLinesWhereEachScriptAllows) {
    struct Case {
        const char *text, *room, *lastLine, *language = "en";
    };
    for (auto [text, room, lastLine, language] :
         {Case{"flying blade", "flying bla", "blade"},
          {"one\r\ntwo", "one two three", "two"},
          {"天地玄黄。", "天地玄黄", "黄。"},
          {"ちょっと", "ちょっ", "と"},
          {"검을 얻었다", "검을 얻었", "얻었다"},
          {"ภาษาไทย", "ภาษาไท", "ไทย"},
          // Japanese keeps its phrases whole where a line holds one.
          {"上質・レア・エピックの装備1つ", "上質・レア・エピック", "エピックの装備1つ", "ja"},
          {"エピック", "エピッ", "ク", "ja"}}) {
        TextLanguage(language);
        const TextLayout layout = ShapedText(text, kPlain).Arrange(kTopLeft, {WidthOf(room), 100});
        EXPECT_EQ(layout.lineCount, 2) << text;
        EXPECT_FALSE(layout.overflows) << text;
        EXPECT_EQ(GlyphsOfLastLine(layout), GlyphsOfLastLine(ShapedText(lastLine, kPlain).Arrange(kTopLeft, {500, 50})))
            << text;
    }
    // The language outlives this test, so it is put back for whatever runs next.
    TextLanguage("en");
}

TEST(ShapedText, ABalancedTextBreaksIntoLinesOfEvenLength) {
    const std::string text = "Epic gear guaranteed within 10 boxes";
    // Just wide enough for all but the last word, so plain breaking strands "boxes" on a line of
    // its own.
    const glm::vec2 box{WidthOf("Epic gear guaranteed within 10"), 100};
    TextFormat format = kTopLeft;
    EXPECT_EQ(GlyphsOfLastLine(ShapedText(text, kPlain).Arrange(format, box)),
              GlyphsOfLastLine(ShapedText("boxes", kPlain).Arrange(format, box)));

    format.balance = true;
    const TextLayout balanced = ShapedText(text, kPlain).Arrange(format, box);
    EXPECT_EQ(balanced.lineCount, 2);
    EXPECT_EQ(GlyphsOfLastLine(balanced), GlyphsOfLastLine(ShapedText("within 10 boxes", kPlain).Arrange(format, box)));
    EXPECT_EQ(ShapedText(text, kPlain).Arrange(format, {WidthOf(text) + 1, 100}).lineCount, 1) << "what fits stays one";
    const TextLayout word = ShapedText("Einstellungen", kPlain).Arrange(format, {WidthOf("Einstell"), 100});
    EXPECT_TRUE(word.overflows) << "a cut word is left as it is";
}

TEST(ShapedText, ShrinksBeforeItCutsAWordAndThenOverflows) {
    const ShapedText word("Einstellungen", kPlain);
    const TextFormat format{.size = 40, .minSize = 20};
    const float width = WidthOf("Einstellungen");

    // The width was measured at size 20, so a box 1.5 times as wide holds the word at 20 * 1.5 =
    // 30, between the two limits.
    const TextLayout shrunk = word.Arrange(format, {width * 1.5f, 200});
    EXPECT_EQ(std::tuple(shrunk.size, shrunk.lineCount, shrunk.overflows), std::tuple(30, 1, false));
    // Fitting whole would take size 18, below the minimum of 20, so the size stops there and the
    // word is cut.
    const TextLayout cut = word.Arrange(format, {width * 0.9f, 200});
    EXPECT_EQ(std::tuple(cut.size, cut.lineCount, cut.overflows), std::tuple(20, 2, true));
    EXPECT_TRUE(word.Arrange(format, {500, 15}).overflows);
    // With no width at all each line still takes one letter, and the word has 13, so breaking
    // always ends.
    EXPECT_EQ(word.Arrange(format, {0, 0}).lineCount, 13);
}

TEST(ShapedText, IconLettersBecomeIconsButNotInsideTags) {
    const TextLayout layout = ShapedText("c5<color=red>s2</color>", {"Quicksand", "cse"}).Arrange(kTopLeft, {500, 50});
    std::string kinds;
    // An icon has no face, and its index holds the letter it stands for. The tag itself contains
    // c, s or e, and must not yield icons.
    for (const PlacedGlyph& glyph : layout.glyphs) kinds += glyph.face ? '#' : char(glyph.index);
    EXPECT_EQ(kinds, "c#s#");
}

}  // namespace
}  // namespace engine
