/*
 * Checks how texts are chosen, filled in and formatted. A device locale or an index picks the
 * language, LanguageManager looks the text up in the table given to Init, and Number2StringUtils
 * turns amounts and levels into short strings. The language and the table are shared static state,
 * so a test calls Init before it relies on the table's texts.
 */
#include <gmock/gmock.h>

#include "core/prelude.h"
#include "core/save/set_info.h"
#include "core/text/language_manager.h"
#include "core/text/number2_string_utils.h"
#include "core/text/strings.h"
#include "platform/services/device.h"
#include "tests/support/world_test.h"

namespace talvor {
namespace {

using TextTest = WorldTest;

// A region matters for zh_TW but not for fr_CA, an encoding suffix is ignored, and a language
// without an entry, such as it, gives 0.
TEST_F(TextTest, TheDeviceChoosesTheLanguage) {
    const std::pair<const char*, int> cases[] = {{"zh", 1}, {"zh_CN", 1},  {"zh_TW", 2}, {"ja_JP.UTF-8", 3},
                                                 {"th", 5}, {"fr_CA", 12}, {"ms_MY", 0}, {"it", 0}};
    for (const auto& [locale, index] : cases) {
        platform::Device::Language(locale);
        LanguageManager::ChooseDeviceLanguage();
        EXPECT_EQ(SetInfo::Language_ID, index) << locale;
    }
    EXPECT_TRUE(log.Has("Language=============>泰国语 th"));
}

// Key 95 has three values. Index 1 finds its own text, index 2 finds an empty one and index 14
// lies past the end, so both of these give the English value at index 0. The listener runs on each
// change and records what a panel would read at that moment.
TEST_F(TextTest, AMissingTranslationFallsBackToEnglish) {
    LanguageManager::Init({"Language", R"({"Speech":[{"key":95,"value":["Low","低",""]}]})"});
    std::vector<std::string> shown;
    LanguageManager::OnLanguageConfigFinish.Add(
        [&] { shown.push_back(LanguageManager::GetTextByKey(LanguageKey::低)); });
    for (const int index : {1, 2, 14}) LanguageManager::OnLanguageChanged(index);
    EXPECT_THAT(shown, testing::ElementsAre("低", "Low", "Low"));

    // A key that the table lacks is a Fault, while a key listed twice is refused by Init as a
    // DataError.
    EXPECT_THROW(LanguageManager::GetTextByKey(LanguageKey::高), Fault);
    EXPECT_THROW(LanguageManager::Init({"Language", R"({"Speech":[{"key":1,"value":["a"]},{"key":1,"value":["b"]}]})"}),
                 DataError);
}

TEST_F(TextTest, EveryLanguageKeepsTheMarksThatTheCodeFillsIn) {
    LanguageManager::Init(*Load<TextAsset>("Language"));
    using enum LanguageKey;
    const struct {
        LanguageKey key;
        std::string mark;
        int count;
    } cases[] = {{主页_49, "&", 2},     {主页_50, "&", 3},     {副本解锁, "&", 1},  {孵化提示, "&", 1},
                 {游戏界面_25, "&", 1}, {游戏界面_28, "&", 1}, {合成提示, "&&", 1}, {技能解锁0, "@@", 1},
                 {技能解锁1, "@0@", 1}, {技能解锁1, "@1@", 1}, {天赋1, "+1", 1}};
    for (int language = 0; language < LanguageManager::kLanguageCount; ++language) {
        LanguageManager::OnLanguageChanged(language);
        for (const auto& c : cases) {
            const std::string& text = LanguageManager::GetTextByKey(c.key);
            // Split takes a single character, so the mark is first replaced by \1. A text with the
            // mark n times falls into n + 1 pieces: two "&" give three. A translation with too
            // many marks fails as well as one with too few.
            EXPECT_EQ(Split(Replace(text, c.mark, "\1"), '\1').size(), c.count + 1) << NameOf(c.key) << ": " << text;
        }
    }
    // Loose angle brackets that form no tag must survive.
    EXPECT_EQ(StripTags("a > <color=#FF0000>Epic</color> <b"), "a > Epic <b");
}

// The unit is chosen before rounding, so 999999 is 999.999K and becomes 1000K, not 1M. Trailing
// zeros are dropped, and a negative amount is written out in full.
TEST_F(TextTest, AmountsAndLevels) {
    const std::pair<int64_t, const char*> amounts[] = {{0, "0"},
                                                       {999, "999"},
                                                       {1500, "1.5K"},
                                                       {999999, "1000K"},
                                                       {1234567, "1.23M"},
                                                       {99'999'999'999, "100B"},
                                                       {INT64_MAX, "9.22BB"},
                                                       {-1500, "-1500"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(Number2StringUtils::FormatCurrency(amount, 2), text);

    LanguageManager::Init(*Load<TextAsset>("Language"));
    // Levels count from 0 in the code and from 1 on the screen.
    EXPECT_EQ(Number2StringUtils::GetLevel2String(0), "Novice I (Lv.1)");
    EXPECT_EQ(Number2StringUtils::GetLevel2String(25), "Adept II (Lv.26)");
    EXPECT_EQ(Number2StringUtils::GetLevel2String(95), "Immortal IV (Lv.96)");
}

}  // namespace
}  // namespace talvor
