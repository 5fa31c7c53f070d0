/*
 * Holds the game's texts and picks the one for the current language. Init fills the dictionary
 * from a table and then applies the saved language, so a device language must be chosen before it
 * to take effect there. Lookups return references into the dictionary, which the next Init clears.
 */
#include "core/text/language_manager.h"

#include "core/prelude.h"
#include "core/save/set_info.h"
#include "engine/text/typeface.h"
#include "platform/services/device.h"

namespace talvor {
namespace {

struct DeviceLanguage {
    std::string_view tag;
    int index;
    std::string_view logName;
};

constexpr DeviceLanguage kFallback{"en", LanguageManager::kEnglish, "英文"};
constexpr DeviceLanguage kDeviceLanguages[] = {
    {"zh-Hans", 1, "简体"}, {"zh-Hant", 2, "繁体"},    {"ja", 3, "日文"},   {"ko", 4, "韩文"},
    {"th", 5, "泰国语 th"}, {"id", 7, "印度尼西亚语"}, {"vi", 9, "越南语"}, {"es", 10, "西班牙语"},
    {"de", 11, "德语"},     {"fr", 12, "法语"},
};

}  // namespace

int LanguageManager::ChooseDeviceLanguage() {
    const auto* found = std::ranges::find(kDeviceLanguages, platform::Device::Language(), &DeviceLanguage::tag);
    const DeviceLanguage& language = found == std::end(kDeviceLanguages) ? kFallback : *found;
    Log("Language=============>{}", language.logName);
    return SetInfo::Language_ID = language.index;
}

void LanguageManager::Init(const TextAsset& table) {
    LanguageDic.clear();
    for (LanguageData data = table.Parse<LanguageData>(); Speech & speech : data.Speech) {
        // Refusing an empty list guarantees that an English entry exists at index 0, which the
        // fallback in GetTextByKey reads without a check.
        if (speech.value.empty())
            throw DataError(fmt::format("{}: key {} has no text", table.name, NameOf(speech.key)));
        if (!LanguageDic.emplace(speech.key, std::move(speech.value)).second)
            throw DataError(fmt::format("{}: key {} is listed twice", table.name, NameOf(speech.key)));
    }
    OnLanguageChanged(SetInfo::Language_ID);
}

void LanguageManager::OnLanguageChanged(int id) {
    index = id;
    // An index with no row, such as 6, still selects its own texts but passes on the tag "en". The
    // index is set before the event fires, so listeners already read the new language.
    const auto* known = std::ranges::find(kDeviceLanguages, id, &DeviceLanguage::index);
    TextLanguage(std::string((known == std::end(kDeviceLanguages) ? kFallback : *known).tag));
    OnLanguageConfigFinish();
}

const std::string& LanguageManager::GetTextByKey(LanguageKey key) {
    const auto found = LanguageDic.find(key);
    if (found == LanguageDic.end()) throw Fault("the language table has no text for " + NameOf(key));
    const std::vector<std::string>& texts = found->second;
    // The cast turns a negative index into a huge one, so it falls back to English just as a
    // missing or empty translation does.
    return size_t(index) < texts.size() && !texts[index].empty() ? texts[index] : texts[kEnglish];
}

const std::string& LanguageManager::GetTextByKey(LanguageKey first, int offset) {
    return GetTextByKey(LanguageKey(int(first) + offset));
}

const std::string& NamedText(std::string_view name) {
    // Checking here lets the fault quote the name that was asked for, where GetTextByKey would
    // have only the key.
    if (!LanguageManager::LanguageDic.contains(NamedKey(name)))
        throw Fault(fmt::format("the language table has no text for {}", name));
    return LanguageManager::GetTextByKey(NamedKey(name));
}

}  // namespace talvor
