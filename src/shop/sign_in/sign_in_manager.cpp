/*
 * Works out which day of a seven-day gift calendar it is, what each day gives and which gifts are
 * taken. IntGiftList builds the rows from the saved anchor date, cycle number and claim flags, so
 * it must run before the rows are read. GetReward updates the saved flags and the row together and
 * then raises the event.
 */
#include "shop/sign_in/sign_in_manager.h"

#include "core/save/saved.h"
#include "items/store/item_types.h"

namespace talvor {
namespace {

constexpr int kDays = SignInManager::kDays;
constexpr float kLongRunSeconds = 108;
constexpr std::pair<int, int> kItemDays[] = {{3, 20003}, {5, 20104}, {7, 20205}, {14, item_id::kAnyWeapon}};

template <int least, int most>
bool Within(const int& value) {
    return value >= least && value <= most;
}

constexpr Saved<std::vector<int>> DailyRecord{"Talvor_DailyRecord", nullptr,
                                              [](const std::vector<int>& flags) { return flags.size() == kDays; }};
constexpr Saved<int> cycleNum{"Talvor_DailyCycel", 0, Within<0, 1'000'000>};
constexpr Saved<int> first_Year{"Talvor_FirstYear", 0, Within<0, 9999>};
constexpr Saved<int> first_Month{"Talvor_FirstMonth", 0, Within<0, 12>};
constexpr Saved<int> first_Day{"Talvor_FirstDay", 0, Within<0, 31>};
constexpr Saved<bool> timeLength{"Talvor_Last_timeLength", true};

std::vector<int> Claimed() {
    return DailyRecord.Or(std::vector<int>(kDays));
}

DateTime Anchor(DateTime today) {
    // A zero in any part means that no anchor is stored yet. With a DayOfWeek of 3, AddDays(-2)
    // leads back to Monday.
    if (first_Year() == 0 || first_Month() == 0 || first_Day() == 0) {
        const DateTime monday = today.AddDays(1 - today.DayOfWeek());
        first_Year(monday.Year());
        first_Month(monday.Month());
        first_Day(monday.Day());
    }
    return DateTime::From(first_Year(), first_Month(), first_Day());
}

}  // namespace

int SignInManager::GetCoinCount(int day) {
    // Day 3 gives 80,000 coins, and from day 7 on the amount stays at 200,000.
    return day == 1 ? 1000 : day == 2 ? 50'000 : std::min(day, kDays) * 30'000 - 10'000;
}

int SignInManager::GetGemCount(int day) {
    return GetCoinCount(day) / 600;
}

void SignInManager::IntGiftList() {
    const DateTime today = Clock::Now().Date();
    const int days = int((today.ticks - Anchor(today).ticks) / DateTime::kTicksPerDay);
    // Before the anchor nothing can be claimed, and the week's record is left as it is.
    todayIndex = days < 0 ? -1 : days % kDays;
    // Nine days after the anchor, cycle 1 begins with fresh flags, today is index 2 and the rows
    // count days 8 to 14.
    if (days >= 0 && days / kDays != cycleNum()) {
        DailyRecord(std::vector<int>(kDays));
        cycleNum(days / kDays);
    }
    const std::vector<int> record = Claimed();
    for (int i = 0; i < kDays; ++i) {
        DailData& row = dailDatas[i] = {.day = kDays * cycleNum() + 1 + i, .gived = record[i] != 0};
        row.canGet = !row.gived && i == todayIndex;
        row.miss = !row.gived && i < todayIndex;
        if (i == 3 || i == 6)
            row.gem = GetGemCount(row.day);
        else
            row.coin = GetCoinCount(row.day);
        for (auto [day, item] : kItemDays) {
            if (day != row.day) continue;
            // The item takes precedence over the amounts set above, and coin becomes its count.
            row.equipID = item;
            row.coin = 1;
        }
    }
}

void SignInManager::GetReward(int index) {
    std::vector<int> record = Claimed();
    // An index out of range throws here, before anything is saved.
    record.at(index) = 1;
    DailyRecord(record);
    DailData& row = dailDatas[index];
    row.gived = true;
    row.canGet = row.miss = false;
    Log("保存:{}", JoinInts(record));
    OnSiginChanged();
}

bool SignInManager::CanRecord() {
    LogError("当前周期数据{},{},索引{}", kDays, DailyRecord.Exists() ? JoinInts(Claimed()) : "none", todayIndex);
    if (todayIndex != 0 && !timeLength()) return false;
    // On days other than the week's first, a call in the first 108 seconds makes later calls
    // return false until QuitGame raises the flag.
    timeLength(Clock::RealTime() > kLongRunSeconds);
    // Testing the index first keeps -1 from reaching the array.
    return todayIndex >= 0 && !dailDatas[todayIndex].gived;
}

void SignInManager::QuitGame() {
    timeLength(true);
}

}  // namespace talvor
