/*
 * Compares today's day number with two saved ones, the first day and the last day seen, to set the
 * flags that the rest of the start relies on. Init runs BeginFirstRun on a first run and BeginDay
 * on any change of day. BeginDay resets the daily counters, builds the wheel's schedule and sends
 * a retention event when one is due.
 */
#include "shop/analytics/upload_tool.h"

#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/save/time_manager.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/uxm_tool.h"
#include "shop/panels/support_panel.h"
#include "shop/wheel/lucky_roll.h"

namespace talvor {
namespace {

constexpr Saved<int> kLastDay{"Kestra_UploadDay", 0, NotNegative};
constexpr Saved<int> kFirstDay{"Kestra_FirstDay", 0, NotNegative};
constexpr Saved<DateTime> kDeadline24{"Kestra_SecondDayNum"};
constexpr Saved<DateTime> kDeadline48{"Kestra_ThridDayNum"};
constexpr Saved<int> kTodayPlayCount{"Kestra_TodayPlayCount"};
constexpr Saved<DateTime> kFirstRunTime{"Set_FirstJoinTime"};

constexpr std::array kFirstDaySpins{1, 0, 1, 0, 2, 0};

// By the number of days since the first run.
constexpr std::pair<int, AdJustEventEnum> kRetentionEvents[] = {
    {1, AdJustEventEnum::_1_start_game_at2day_act},
    {6, AdJustEventEnum::_1_start_game_at7day_act},
    {13, AdJustEventEnum::_1_start_game_at14day_act},
    {29, AdJustEventEnum::_1_start_game_at30day_act},
};

void BeginFirstRun(int today) {
    const DateTime now = Clock::Now();
    kFirstDay(today);
    // The deadlines count from the moment of the first run, not from midnight: a first run at
    // 18:00 keeps In24Hour true until 18:00 the next day.
    kDeadline24(now.AddDays(1));
    kDeadline48(now.AddDays(2));
    UXMTool::FirstJoin();
    UploadTool::FirstRunTime(now);
}

void BeginDay(int today) {
    const int daysSinceFirst = today - kFirstDay();
    if (GameManager::instance) GameManager::instance->itemPageIndex = SupportPanel::kVipPage;
    std::vector<int> schedule = LuckyRoll::GetIds();
    // On the first day the fixed spins go in front, and the usual schedule follows once they are
    // used up.
    if (daysSinceFirst == 0) schedule.insert(schedule.begin(), kFirstDaySpins.begin(), kFirstDaySpins.end());
    SetInfo::RoleIds(schedule);
    kLastDay(today);

    kTodayPlayCount(0);
    SetInfo::BoxPlusCount(0);
    SetInfo::BossDrop(0);
    SetInfo::EnemyDropCount(0);
    SetInfo::FreeExpCount(0);
    SetInfo::FreeCoinCount(0);
    SetInfo::FreeRollCount(0);

    for (const auto& [days, event] : kRetentionEvents)
        if (days == daysSinceFirst) AdjustManager::Send(event);
}

}  // namespace

void UploadTool::Init() {
    // The integer division drops the time of day, so the number changes at midnight.
    tempPeriod = int(Clock::Now().ticks / DateTime::kTicksPerDay);
    // A damaged marker of the last start reads as 0; the first day's own marker tells that this is no first run.
    FirstTime = kLastDay() == 0 && kFirstDay() == 0;
    // Must come before BeginDay, which subtracts the saved first day from today.
    if (FirstTime) BeginFirstRun(tempPeriod);
    IsNewDay = kLastDay() != tempPeriod;
    if (IsNewDay) BeginDay(tempPeriod);
    FirstDay = kFirstDay() == tempPeriod;
}

DateTime UploadTool::FirstRunTime() {
    // If no first run was recorded, the first question sets it to now, and TimeLenght counts from
    // there.
    if (kFirstRunTime() == DateTime()) kFirstRunTime(Clock::Now());
    return kFirstRunTime();
}

void UploadTool::FirstRunTime(DateTime time) {
    kFirstRunTime(time);
}

int UploadTool::TimeLenght() {
    return TimeManager::GetOfflineTimeToInt(FirstRunTime());
}

bool UploadTool::In24Hour() {
    return Clock::Now() < kDeadline24();
}

bool UploadTool::In48Hour() {
    return Clock::Now() < kDeadline48();
}

}  // namespace talvor
