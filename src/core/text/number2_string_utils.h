#pragma once

#include <cstdint>
#include <string>

#include "engine/core/numbers.h"

namespace talvor {

/// Large amounts and hero levels as the player reads them.
class Number2StringUtils {
public:
    /// With a unit and at most `digits` decimals: "999", "1.5K", "1.23M".
    static std::string FormatCurrency(int64_t amount, int digits);
    /// Halves round up.
    static float Round(float value, int digits);
    /// Realm, stage and level for a 0-based hero level: "Adept II (Lv.26)".
    static std::string GetLevel2String(int level);
};

}  // namespace talvor
