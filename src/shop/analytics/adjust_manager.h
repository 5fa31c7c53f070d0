#pragma once

#include <map>
#include <string>

#include "core/prelude.h"
#include "shop/analytics/adjust_events.h"

namespace talvor {

/// Reports marketing events to the attribution service, each under its token from the service settings, and mirrors
/// them by name to the social service. It also watches the milestones of daily spending and of play time.
class AdjustManager : public Behaviour {
public:
    static inline Ref<AdjustManager> Instance;

    /// Runs after `UploadTool::Init`, whose new day resets the milestones.
    void Init();

    /// An event without a token is dropped.
    void SendEvent(AdJustEventEnum event);
    /// The same from code that may run in a scene without the manager.
    static void Send(AdJustEventEnum event);
    void SendStart();
    /// With the 0-based level before the level-up.
    void PlayerLevelUp(int level);
    void TaskFinished(int taskId);

    /// Of the last event.
    std::string eventName, eventId;

    void OnCreate() override;
    void OnQuit() override;

private:
    void StartTimer();
    void SetTimer();
    void ResetCount();
    void OnCoinMinus(int64_t spentToday);
    void OnGemMinus(int64_t spentToday);
    void OnStoneMinus(int spentToday);

    std::map<AdJustEventEnum, std::string> EventDic;
    bool isInit = false;
};

}  // namespace talvor
