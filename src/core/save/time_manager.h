#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "engine/core/run_statics.h"

namespace talvor {

/// The cool-downs of free rewards. Each says whether its reward can be claimed now, and is reset by the claim. Those
/// that are saved follow the wall clock, and still read as ready during the second in which they were reset.
class TimeManager {
public:
    static constexpr int TimerFreeCoin = 60, TimerFreeExp = 60, TimerFreeBox_0 = 60, TimerFreeBox_1 = 360;
    static constexpr int TimerFreeDropBox = 45, TimerFreeRoll = 60;
    static constexpr int kClaimsPerDay = 5;  ///< Of free coins, and of free experience.

    static bool FreeCoin();
    static void ResetFreeCoin();
    static bool FreeExp();
    static void ResetFreeExp();
    static bool FreeBox_0();
    static void ResetFreeBox_0();
    static bool FreeBox_1();
    static void ResetFreeBox_1();
    /// The chest of an ordinary enemy: in game time, counted from the start of the run.
    static bool EnemyDropBox();
    static void ResetEnemyDropBox();
    static bool FreeRoll() { return true; }
    static void ResetFreeRoll() {}

    // When each was last claimed; now when it never was.
    static engine::DateTime lastFreeCoin();
    static engine::DateTime lastFreeExp();
    static engine::DateTime lastFreeBox_0();
    static engine::DateTime lastFreeBox_1();

    /// Whole seconds from a point in time to now.
    static int GetOfflineTimeToInt(engine::DateTime since);
    static int GetOfflineTimeToInt(int64_t packed) { return GetOfflineTimeToInt(engine::DateTime{packed}); }

private:
    static inline float lastFreeDropBox = 0;
    RUN_STATICS(lastFreeDropBox);
};

}  // namespace talvor
