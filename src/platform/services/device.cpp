/*
 * Answers from SDL, the build and the save. A locale chosen for this run takes precedence over the
 * system's, and both go through the same reduction to a language tag.
 */
#include "platform/services/device.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/run_statics.h"
#include "platform/saved.h"

namespace platform {
namespace {

constexpr Saved<std::string> kIdentifier{"Device_Identifier"};

std::string chosenLocale;
RUN_STATICS(chosenLocale);

std::string SystemLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string locale = "en";
    if (locales && locales->language)
        locale = fmt::format("{}_{}", locales->language, locales->country ? locales->country : "");
    SDL_free(locales);
    return locale;
}

}  // namespace

std::string Device::Language() {
    const std::string locale = chosenLocale.empty() ? SystemLocale() : chosenLocale;
    // "en_US" is cut to "en"; without a separator the whole text stays. For Chinese, "zh_TW" gives
    // "zh-Hant" and "zh_CN" gives "zh-Hans".
    const std::string language = locale.substr(0, locale.find_first_of("_-."));
    if (language != "zh") return language;
    for (const char* traditional : {"Hant", "TW", "HK", "MO"})
        if (locale.find(traditional) != locale.npos) return "zh-Hant";
    return "zh-Hans";
}

void Device::Language(const std::string& locale) {
    chosenLocale = locale;
}

std::string Device::AppVersion() {
    return TALVOR_VERSION;
}

std::string Device::Model() {
    return SDL_GetPlatform();
}

std::string Device::Identifier() {
    if (kIdentifier().empty()) {
        engine::RandomStream stream(engine::Clock::Now().ticks);
        // Drawn in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed.
        const uint64_t high = stream.Next();
        kIdentifier(fmt::format("{:016x}{:016x}", high, stream.Next()));
    }
    return kIdentifier();
}

}  // namespace platform
