#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/text/language_key.h"
#include "engine/assets/text_asset.h"
#include "engine/core/event.h"
#include "engine/core/run_statics.h"

namespace talvor {

struct Speech {
    LanguageKey key{};
    std::vector<std::string> value;  ///< By language index.
    FIELDS(key, value);
};

struct LanguageData {
    std::vector<talvor::Speech> Speech;
    FIELDS(Speech);
};

/// Every text that the player reads, by key, in the current language or else in English.
///
/// Language indexes: 0 English, 1 Simplified Chinese, 2 Traditional Chinese, 3 Japanese, 4 Korean, 5 Thai, 6 Malay,
/// 7 Indonesian, 8 Khmer, 9 Vietnamese, 10 Spanish, 11 German, 12 French, 13 Lao, 14 Burmese.
class LanguageManager {
public:
    static constexpr int kLanguageCount = 15;
    static constexpr int kEnglish = 0, kSimplifiedChinese = 1, kTraditionalChinese = 2;

    /// Logs the device's language, stores its index in `SetInfo::Language_ID` and returns it.
    static int ChooseDeviceLanguage();
    /// Loads the table and switches to `SetInfo::Language_ID`.
    static void Init(const engine::TextAsset& table);
    static void OnLanguageChanged(int id);

    /// A key that the table lacks is a fault.
    static const std::string& GetTextByKey(LanguageKey key);
    /// For keys that are counted from another: `GetTextByKey(LanguageKey::装备品质_0, quality)`.
    static const std::string& GetTextByKey(LanguageKey first, int offset);

    static inline std::map<LanguageKey, std::vector<std::string>> LanguageDic;
    static inline int index = kEnglish;
    static inline engine::Event<> OnLanguageConfigFinish;
    RUN_STATICS(LanguageDic, index, OnLanguageConfigFinish);
};

/// The text that data/text/ files under that name, in the current language.
const std::string& NamedText(std::string_view name);

}  // namespace talvor
