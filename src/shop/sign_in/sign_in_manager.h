#pragma once

#include <array>

#include "core/prelude.h"

namespace talvor {

/// One day of the sign-in calendar.
struct DailData {
    int day = 0;   ///< Counted from 1 at the anchor.
    int coin = 0;  ///< Coins, or the count of the item.
    int gem = 0;
    int equipID = 0;
    bool miss = false;    ///< An earlier day of this week, unclaimed.
    bool gived = false;   ///< Claimed.
    bool canGet = false;  ///< Today, unclaimed.
};

/// The weekly calendar of gifts, anchored at the Monday of the first run's week. Its rows are built once a start.
class SignInManager {
public:
    static constexpr int kDays = 7;

    static inline Event<> OnSiginChanged;
    RUN_STATICS(OnSiginChanged);

    static void Init() { IntGiftList(); }
    static const DailData& GetDail(int index) { return dailDatas.at(index); }
    /// Marks a row as claimed.
    static void GetReward(int index);
    /// Whether the sign-in character stands at home: while today is unclaimed, and on any day but the week's first only
    /// if the previous run lasted until `QuitGame`.
    static bool CanRecord();
    static void QuitGame();

    static int GetCoinCount(int day);
    static int GetGemCount(int day);

private:
    static void IntGiftList();

    static inline std::array<DailData, kDays> dailDatas;
    static inline int todayIndex = -1;  ///< Negative before the anchor.
    RUN_STATICS(dailDatas, todayIndex);
};

}  // namespace talvor
