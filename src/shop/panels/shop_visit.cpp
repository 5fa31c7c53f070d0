/*
 * Gathers what a player tries, gets and spends during one visit and sends it to analytics on
 * arrival and on leaving. Enter must come first, since it clears the counters that SpendGems and
 * the owning panel then raise and Leave reports.
 */
#include "shop/panels/shop_visit.h"

#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {

std::string ShopVisit::Standing() {
    return UXMTool::Fields(SetInfo::PlayerLevel() + 1, SetInfo::Coin_Count(), SetInfo::Coin_Free(),
                           SetInfo::Coin_Paied(), SetInfo::Gem_Count(), SetInfo::Gem_Free(), SetInfo::Gem_Paied());
}

void ShopVisit::Enter(Place where) {
    *this = {.place = where, .stay_Time = Clock::Time()};
    UXMTool::UploadUXMEvent(UXMEventType::商店模块_进入商店, UXMTool::Fields(place, GameManager::shopPath, Standing()));
}

void ShopVisit::Leave() const {
    UXMTool::UploadUXMEvent(
        UXMEventType::商店模块_离开商店,
        UXMTool::Fields(place, GameManager::shopPath, Standing(), buy_Count, buy_Success, cost_Gem, cost_Gem_Free,
                        cost_Gem_Paied, pay_Count, pay_Success, pay_Money, Clock::Time() - stay_Time));
}

int64_t ShopVisit::SpendGems(int price) {
    // Cost_Gem decides the split itself, so it is found by comparison: if free gems fall from 120
    // to 0 on a price of 300, 120 were free and 180 paid.
    const int64_t freeBefore = SetInfo::Gem_Free();
    SetInfo::Cost_Gem(price);
    const int64_t free = freeBefore - SetInfo::Gem_Free();
    cost_Gem += price;
    cost_Gem_Free += free;
    cost_Gem_Paied += price - free;
    return free;
}

}  // namespace talvor
