/*
 * Decides when free rewards may be claimed. Four of them share one saved cool-down type that
 * measures the last claim against the wall clock, and coins and experience are also capped by a
 * count kept in SetInfo. The enemy chest runs on game time instead. Asking does not start a wait,
 * so a claim must be followed by the matching reset.
 */
#include "core/save/time_manager.h"

#include "core/prelude.h"
#include "core/save/set_info.h"

namespace talvor {
namespace {

struct CoolDown {
    Saved<DateTime> claimed;
    int seconds;

    DateTime Last() const { return claimed.Or(Clock::Now()); }
    // With a 60-second wait, a claim 59 seconds old is refused and one 60 seconds old passes. If
    // the clock now reads an hour before the claim, the claim is rewritten as one second old and
    // 59 seconds remain.
    bool Ready() const {
        // A clock set back before the claim would keep it waiting that much longer: the wait starts again (a second
        // back, since no time at all stands for a claim never made).
        if (TimeManager::GetOfflineTimeToInt(Last()) < 0) claimed(Clock::Now().AddSeconds(-1));
        const int elapsed = TimeManager::GetOfflineTimeToInt(Last());
        return elapsed >= seconds || elapsed == 0;
    }
    void Restart() const { claimed(Clock::Now()); }
};

constexpr CoolDown kCoin{"Talvor_lastFreeCoin", TimeManager::TimerFreeCoin};
constexpr CoolDown kExp{"Talvor_lastFreeExp", TimeManager::TimerFreeExp};
constexpr CoolDown kSmallBox{"Talvor_lastFreeBox_0", TimeManager::TimerFreeBox_0};
constexpr CoolDown kBigBox{"Talvor_lastFreeBox_1", TimeManager::TimerFreeBox_1};

}  // namespace

bool TimeManager::FreeCoin() {
    return SetInfo::FreeCoinCount() < kClaimsPerDay && kCoin.Ready();
}

void TimeManager::ResetFreeCoin() {
    SetInfo::FreeCoinCount.Add(1);
    kCoin.Restart();
}

bool TimeManager::FreeExp() {
    return SetInfo::FreeExpCount() < kClaimsPerDay && kExp.Ready();
}

void TimeManager::ResetFreeExp() {
    SetInfo::FreeExpCount.Add(1);
    kExp.Restart();
}

bool TimeManager::FreeBox_0() {
    return kSmallBox.Ready();
}

void TimeManager::ResetFreeBox_0() {
    kSmallBox.Restart();
}

bool TimeManager::FreeBox_1() {
    return kBigBox.Ready();
}

void TimeManager::ResetFreeBox_1() {
    kBigBox.Restart();
}

bool TimeManager::EnemyDropBox() {
    return Clock::Time() - lastFreeDropBox >= TimerFreeDropBox;
}

void TimeManager::ResetEnemyDropBox() {
    lastFreeDropBox = Clock::Time();
}

DateTime TimeManager::lastFreeCoin() {
    return kCoin.Last();
}

DateTime TimeManager::lastFreeExp() {
    return kExp.Last();
}

DateTime TimeManager::lastFreeBox_0() {
    return kSmallBox.Last();
}

DateTime TimeManager::lastFreeBox_1() {
    return kBigBox.Last();
}

// The division truncates toward zero, so 0.9 seconds gives 0. Saturating keeps times that are far
// apart from overflowing.
int TimeManager::GetOfflineTimeToInt(DateTime since) {
    return ToInt(SaturatingSub(Clock::Now().ticks, since.ticks) / DateTime::kTicksPerSecond);
}

}  // namespace talvor
