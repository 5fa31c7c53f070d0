#pragma once

#include <cstdint>
#include <string>

namespace talvor {

/// What a player does during one visit to the shop or the box screen, as the analytics channel is told it.
struct ShopVisit {
    enum Place { kShop = 1, kBoxes = 2 };

    /// The hero's level and his six balances.
    static std::string Standing();

    /// Starts counting, and reports the arrival.
    void Enter(Place where);
    void Leave() const;
    /// Spends gems, and returns how many of them were free ones.
    int64_t SpendGems(int price);

    Place place = kShop;
    int64_t buy_Count = 0, buy_Success = 0;  ///< Offers for gems, keys or videos: tried, and granted.
    int64_t cost_Gem = 0, cost_Gem_Free = 0, cost_Gem_Paied = 0;
    int64_t pay_Count = 0, pay_Success = 0;  ///< Purchases for money.
    float pay_Money = 0;                     ///< In cents.
    float stay_Time = 0;                     ///< The game time of the arrival.
};

}  // namespace talvor
