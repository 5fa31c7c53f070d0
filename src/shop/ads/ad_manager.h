#pragma once

#include <string>

#include "core/prelude.h"
#include "core/save/saved.h"
#include "shop/ads/video_ad_enum.h"
#include "shop/analytics/uxm_events.h"

namespace talvor {

class EcpmTool;

/// The game's only gateway to rewarded videos. It keeps a video loaded, and turns the service's callbacks into events
/// that carry the placement of the request. A feature asks `ShowRewardVideo` with its own placement, and grants in its
/// `RewardVideoComplete` listener when the placement is that one and its own object is active.
class AdManager : public Behaviour {
public:
    /// Shown, clicked, completed, failed.
    enum class AdStatus { None, 展示, 点击, 完成, 失败 };

    /// Made and initialised on first use; it outlives scene loads.
    static Ref<AdManager> _instance();
    static inline Ref<AdManager> instance;

    void InitAd();
    bool IsRewardedAdReady() const;
    void LoadRewardedAd();
    /// Ends in one of `RewardVideoComplete`, `RewardVideoFail` (raised at once when no video is ready) and
    /// `RewardVideoFailedDisplayed`. In developer mode it completes without a video.
    void ShowRewardVideo(VideoAdEnum value);
    /// Leaves a status for the next physics step, in place of any that has not been delivered.
    void SetAdSataus(AdStatus status);

    Event<VideoAdEnum> RewardVideoComplete, RewardVideoFail, RewardVideoDiaplayed, RewardVideoFailedDisplayed;
    Event<> RewardedLoadedEvent;

    /// Sends an ad event of the analytics channel, such as "button shown" or "play pressed", with the placement's
    /// position code. A placement without a code sends nothing.
    static void Report(UXMEventType type, VideoAdEnum placement);

    /// Videos started since installation.
    static constexpr Saved<int> VideoCount{"Talvor_VideoCount_Day"};

    void OnCreate() override;
    void OnStep() override;

private:
    void OnrewardedLoadedEvent();
    void OnRewardedAdFailedEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdDisplayedEvent();
    void OnRewardAdClickEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnRewardedAdHiddenEvent();
    void OnAdRevenuePaidEvent(double revenue);

    static void UpLoadEvent(VideoAdEnum placement);
    static void UXMEventEnd(VideoAdEnum placement, float seconds, bool completed);

    std::string SdkKey, RewardID;
    VideoAdEnum adEnum{};
    bool isInit = false, isGetReward = false;
    bool showing_ = false;
    DateTime videoTime;    ///< A video that stays open until then counts as watched.
    float watchTimer = 0;  ///< When the video was shown; once it has closed, for how long.
    AdStatus adStatus = AdStatus::None;
    Ref<EcpmTool> ecpmTool;
};

}  // namespace talvor
