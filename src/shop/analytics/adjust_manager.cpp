/*
 * Turns game events, daily spending and play time into attribution events, which all leave through
 * SendEvent. OnCreate loads the tokens, so sending works before Init; Init then subscribes to the
 * spending events and starts a poll of the play time. Spending handlers and the poll compare a
 * running total with a milestone list, and a saved flag on each milestone keeps it from being sent
 * twice. UploadTool::IsNewDay decides at the start whether the daily flags and totals are cleared.
 */
#include "shop/analytics/adjust_manager.h"

#include <ranges>

#include "core/save/set_info.h"
#include "platform/services/services.h"
#include "shop/analytics/facebook_manager.h"
#include "shop/analytics/upload_tool.h"

namespace talvor {
namespace {

using enum AdJustEventEnum;

constexpr float kStartEventDelay = 3, kPollSeconds = 60;
// These match the runs of consecutive level and mission events in AdJustEventEnum, 187 to 236 and
// 84 to 183. Raising a limit needs new members at the end of its run.
constexpr int kReportedLevels = 50, kReportedTasks = 100;

constexpr Saved<bool> kHaveSendStart{"HaveSendStart"};
// Whole seconds from runs of the current day that have already quit. OnQuit adds to it, and the
// first start of a new day moves it into kEarlierDays24 and kEarlierDays48.
constexpr Saved<int> kEarlierRunsToday{"TalvorPlay_GameTimeLength"};
constexpr Saved<float> kPlayedToday{"TalvorPlay_timerEveryDay"};
constexpr Saved<float> kEarlierDays24{"TalvorPlay_timer24Hours"};
constexpr Saved<float> kEarlierDays48{"TalvorPlay_timer48Hours"};

struct Milestone {
    double threshold;  // An amount, or minutes.
    Saved<bool> reported;
    AdJustEventEnum event;
    // At exactly 5400 seconds, a 90-minute milestone with this flag is not yet reached, and the
    // search goes on to the one below it.
    bool onlyAbove = false;

    bool ReachedBy(double value) const { return onlyAbove ? value > threshold : value >= threshold; }
};
using Milestones = std::span<const Milestone>;

// Each list rises.
constexpr Milestone kCoinsSpent[] = {
    {1e3, "TalvorPlay_Coin_1000", _2_pay_gold_1k},      {1e4, "TalvorPlay_Coin_10000", _2_pay_gold_10k},
    {1e5, "TalvorPlay_Coin_100000", _2_pay_gold_100k},  {1e6, "TalvorPlay_Coin_1000000", _2_pay_gold_1m},
    {1e7, "TalvorPlay_Coin_10000000", _2_pay_gold_10m}, {1e8, "TalvorPlay_Coin_100000000", _2_pay_gold_100m},
};
constexpr Milestone kGemsSpent[] = {
    {10, "TalvorPlay_Gem_10", _2_pay_diamond_10},       {100, "TalvorPlay_Gem_100", _2_pay_diamond_100},
    {300, "TalvorPlay_Gem_300", _2_pay_diamond_300},    {500, "TalvorPlay_Gem_500", _2_pay_diamond_500},
    {1000, "TalvorPlay_Gem_1000", _2_pay_diamond_1000},
};
constexpr Milestone kStonesSpent[] = {
    {10, "TalvorPlay_Stone_10", _2_pay_stone_10},       {100, "TalvorPlay_Stone_100", _2_pay_stone_100},
    {300, "TalvorPlay_Stone_300", _2_pay_stone_300},    {500, "TalvorPlay_Stone_500", _2_pay_stone_500},
    {1000, "TalvorPlay_Stone_1000", _2_pay_stone_1000},
};
constexpr Milestone kMinutesToday[] = {
    {30, "TalvorPlay_Minutes_30", _1_playing30min_act},       {45, "TalvorPlay_Minutes_45", _1_playing40min_act},
    {60, "TalvorPlay_Minutes_60", _1_playing60min_act},       {75, "TalvorPlay_Minutes_75", _1_playing70min_act},
    {90, "TalvorPlay_Minutes_90", _1_playing90min_act, true},
};
// The flags of this list and the 48-hour one are not cleared on a new day, so their events go out
// once per save, not once per day.
constexpr Milestone kMinutesIn24Hours[] = {
    {30, "TalvorPlay_Minutes_30_24", _1_24h_playing30min_act},
    {45, "TalvorPlay_Minutes_45_24", _1_24h_playing45min_act},
    {60, "TalvorPlay_Minutes_60_24", _1_24h_playing60min_act},
    {75, "TalvorPlay_Minutes_75_24", _1_24h_playing75min_act},
    {90, "TalvorPlay_Minutes_90_24", _1_24h_playing90min_act, true},
};
constexpr Milestone kMinutesIn48Hours[] = {
    {30, "TalvorPlay_Minutes_30_48", _1_48h_playing30min_act},
    {60, "TalvorPlay_Minutes_60_48", _1_48h_playing60min_act},
    {90, "TalvorPlay_Minutes_90_48", _1_48h_playing90min_act, true},
    {120, "TalvorPlay_Minutes_120_48", _1_48h_playing120min_act, true},
    {150, "TalvorPlay_Minutes_150_48", _1_48h_playing150min_act, true},
};

void ReportOnce(const Milestone& milestone) {
    if (milestone.reported()) return;
    AdjustManager::Send(milestone.event);
    milestone.reported(true);
}

// Takes the day's total, not the single purchase. A jump from 500 to 12000 coins passes 1000 and
// 10000, and both events are sent in the same call.
void ReportEveryReached(Milestones milestones, int64_t amount) {
    for (const Milestone& milestone : milestones)
        if (milestone.ReachedBy(double(amount))) ReportOnce(milestone);
}

// Searches from the top and stops at the first milestone reached, even if that one was already
// reported. If the first poll of a run finds 3000 seconds, or 50 minutes, it sends the 45-minute
// event and leaves the 30-minute one unsent. This relies on the lists rising.
void ReportHighestReached(Milestones milestones, float seconds) {
    for (const Milestone& milestone : milestones | std::views::reverse)
        if (milestone.ReachedBy(seconds / 60.0)) return ReportOnce(milestone);
}

void Forget(Milestones milestones) {
    for (const Milestone& milestone : milestones) milestone.reported(false);
}

}  // namespace

ENGINE_COMPONENT(AdjustManager);

void AdjustManager::OnCreate() {
    Instance = this;
    // The day tracker sends its retention events before `Init`.
    int value = 0;
    // Tokens are matched by position: the first belongs to event 0, the next to event 1. The
    // settings must list them in the order of the enum.
    for (const std::string& token : platform::Settings().eventTokens) EventDic[AdJustEventEnum(value++)] = token;
}

void AdjustManager::Init() {
    // A second call would add the spending handlers again and start another poll.
    if (std::exchange(isInit, true)) return;
    if (!kHaveSendStart()) {
        kHaveSendStart(true);
        Invoke(&AdjustManager::SendStart, kStartEventDelay);
    }
    SetInfo::OnCoinUsed.Add(this, &AdjustManager::OnCoinMinus);
    SetInfo::OnGemUsed.Add(this, &AdjustManager::OnGemMinus);
    SetInfo::OnStoneUsed.Add(this, &AdjustManager::OnStoneMinus);
    StartTimer();
    ResetCount();
}

void AdjustManager::OnQuit() {
    // Lets the next run of the same day go on counting: after a run of 600 seconds, the 30-minute
    // milestone is reached 1200 seconds into the next.
    kEarlierRunsToday.Add(ToInt(Clock::RealTime()));
}

void AdjustManager::SendEvent(AdJustEventEnum event) {
    eventName = NameOf(event).substr(1);
    const auto token = EventDic.find(event);
    if (token == EventDic.end()) return;
    eventId = token->second;
    platform::services::Attribution().Track(eventId);
    if (FacebookManager::Instance) FacebookManager::Instance->LogEvent(eventName, eventId);
}

void AdjustManager::Send(AdJustEventEnum event) {
    if (Instance) Instance->SendEvent(event);
}

void AdjustManager::SendStart() {
    SendEvent(_1_star_game_act);
}

// Level 0 gives event 187 and level 49 gives 236. Level 50 would land on 237, which is a purchase
// event, so the range check must stay.
void AdjustManager::PlayerLevelUp(int level) {
    if (level >= 0 && level < kReportedLevels) SendEvent(AdJustEventEnum(int(_1_star_lv1_act) + level));
}

// Ids count from 0 as well: task 0 gives event 84 and task 99 gives 183, the last before
// _1_star_game_act.
void AdjustManager::TaskFinished(int taskId) {
    if (taskId >= 0 && taskId < kReportedTasks) SendEvent(AdJustEventEnum(int(_1_mission_lv1_act) + taskId));
}

void AdjustManager::StartTimer() {
    if (UploadTool::IsNewDay) {
        // Both sums must take the earlier day's seconds before the counter is zeroed. The poll
        // starts after this, since its first tick already adds the counter to the sums.
        kEarlierDays24.Add(float(kEarlierRunsToday()));
        kEarlierDays48.Add(float(kEarlierRunsToday()));
        kEarlierRunsToday(0);
        Forget(kMinutesToday);
    }
    InvokeRepeating(&AdjustManager::SetTimer, 0, kPollSeconds);
}

void AdjustManager::SetTimer() {
    const float today = Clock::RealTime() + float(kEarlierRunsToday());
    kPlayedToday(today);
    ReportHighestReached(kMinutesToday, today);
    if (UploadTool::In24Hour()) ReportHighestReached(kMinutesIn24Hours, kEarlierDays24() + today);
    if (UploadTool::In48Hour()) ReportHighestReached(kMinutesIn48Hours, kEarlierDays48() + today);
}

// Flags and totals are cleared together: a flag left set would silence its milestone for the new
// day, and a total left standing could report it again at the first purchase.
void AdjustManager::ResetCount() {
    if (!UploadTool::IsNewDay) return;
    Forget(kCoinsSpent);
    Forget(kGemsSpent);
    Forget(kStonesSpent);
    SetInfo::Coin_Used_Today(0);
    SetInfo::Gem_Used_Today(0);
    SetInfo::Stone_Used_Today(0);
}

void AdjustManager::OnCoinMinus(int64_t spentToday) {
    ReportEveryReached(kCoinsSpent, spentToday);
}

void AdjustManager::OnGemMinus(int64_t spentToday) {
    ReportEveryReached(kGemsSpent, spentToday);
}

void AdjustManager::OnStoneMinus(int spentToday) {
    ReportEveryReached(kStonesSpent, spentToday);
}

}  // namespace talvor
