#pragma once

#include <string>

#include "core/save/saved.h"
#include "engine/core/run_statics.h"
#include "shop/analytics/upload_type.h"

namespace talvor {

/// The day tracker. At each start it finds out whether this is the first run and whether a new calendar day has begun,
/// and on a new day resets the game's daily counters.
class UploadTool {
public:
    /// Runs before `AdjustManager::Init`, which acts on `IsNewDay`.
    static void Init();

    static inline bool IsNewDay = false;   ///< This start began a new day, as the first run does too.
    static inline bool FirstDay = false;   ///< Today is the day of the first run.
    static inline bool FirstTime = false;  ///< This is the first run.
    static inline int tempPeriod = 0;      ///< Today, in days since 0001-01-01.
    RUN_STATICS(IsNewDay, FirstDay, FirstTime, tempPeriod);

    static engine::DateTime FirstRunTime();
    static void FirstRunTime(engine::DateTime time);
    /// Whole seconds since the first run.
    static int TimeLenght();
    static bool In24Hour();
    static bool In48Hour();
    static constexpr Saved<int> NewLevelIndex{"Kestra_NewLevel", -1};

    // No service listens to these.
    static void UploadEvent(UploadType /*type*/, int /*level*/ = 0) {}
    static void UploadNewEvent(UploadType /*type*/, int /*id*/ = 0) {}
    static void UploadSkill(int /*type*/, const std::string& /*skill*/) {}
    static void UploadLevel(int /*level*/, int /*value*/) {}
};

}  // namespace talvor
