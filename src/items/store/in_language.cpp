/*
 * Picks the text for the current language, wrapping its index: of three texts, index 5 reads the
 * third.
 */
#include "items/store/in_language.h"

#include "core/save/set_info.h"

namespace talvor {

std::string InLanguage(const std::vector<std::string>& texts) {
    if (texts.empty()) return {};
    const std::string& text = texts[size_t(SetInfo::Language_ID) % texts.size()];
    return text.empty() ? texts.front() : text;
}

}  // namespace talvor
