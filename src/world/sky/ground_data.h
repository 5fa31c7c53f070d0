#pragma once

#include <string>

namespace talvor {

/// One sky island: who may land on it, and what its boss guards.
struct GroundData {
    int id = 0;
    int unlockLv = 0;  ///< Counted from 0.
    int dropid = 10000;
    int dropCount = 1;
    int relife_Time = 1200;   ///< Seconds until its boss is back.
    std::string icon_Name;    ///< Under "Bag/".
    std::string reward_Name;  ///< As the player reads it.
    std::string preafb_Name;  ///< The pile of a currency or a material.
};

inline constexpr int kGemIsland = 90, kCoinIsland = 91;

}  // namespace talvor
