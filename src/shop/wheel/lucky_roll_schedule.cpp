// The wheel's prize schedule.
#include "shop/wheel/lucky_roll.h"

namespace talvor {
namespace {

constexpr int kSpins = 10, kPlainSpins = 5;
// A roll from 0 to 99 gains one tier for each of these that it reaches.
constexpr int kTierRolls[] = {0, 80, 93, 99};

}  // namespace

int LuckyRoll::getHeightQuality() {
    const int roll = Random::Range(0, 100);
    return int(std::ranges::count_if(kTierRolls, [roll](int least) { return roll >= least; }));
}

std::vector<int> LuckyRoll::GetIds() {
    std::vector<int> tiers(kSpins);
    std::generate(tiers.begin() + kPlainSpins, tiers.end(), getHeightQuality);
    for (int& tier : tiers) std::swap(tier, tiers[Random::Range(0, kSpins - 1)]);
    Log("新的列表长度：{}", tiers.size());
    return tiers;
}

}  // namespace talvor
