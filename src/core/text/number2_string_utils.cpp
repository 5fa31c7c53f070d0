/*
 * Shortens amounts to a number with a unit, and turns a 0-based hero level into realm and stage
 * words from the language table plus its number.
 */
#include "core/text/number2_string_utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/text/language_manager.h"

namespace talvor {
namespace {

constexpr float kUnitStep = 1000;
// Enough for any 64-bit amount.
constexpr const char* kUnitList[] = {"", "K", "M", "B", "T", "AA", "BB"};

// The tenth level of a realm is a stage of its own, as 9 / 3 = 3. Level 25 is realm 2, stage 5 / 3
// = 1.
constexpr int kLastNamedLevel = 79, kLevelsPerRealm = 10, kLevelsPerStage = 3;

}  // namespace

std::string Number2StringUtils::FormatCurrency(int64_t amount, int digits) {
    float value = float(amount);
    int unit = 0;
    // 1234567 takes two steps to 1.234567, so unit 2 gives "1.23M" at two digits.
    for (; value >= kUnitStep; ++unit) value /= kUnitStep;
    return engine::FormatGeneral(Round(value, digits)) + kUnitList[unit];
}

float Number2StringUtils::Round(float value, int digits) {
    const float scale = std::pow(10.0f, float(digits));
    return std::floor(value * scale + 0.5f) / scale;
}

std::string Number2StringUtils::GetLevel2String(int level) {
    // Beyond level 79 the words stay at realm 7, stage 3, while the printed number goes on; it is
    // widened before the + 1 so that the largest int does not overflow.
    const int named = std::clamp(level, 0, kLastNamedLevel);
    return fmt::format("{0}{1}(Lv.{2})", LanguageManager::GetTextByKey(LanguageKey::境界_0, named / kLevelsPerRealm),
                       LanguageManager::GetTextByKey(LanguageKey::修为_0, named % kLevelsPerRealm / kLevelsPerStage),
                       int64_t{level} + 1);
}

}  // namespace talvor
