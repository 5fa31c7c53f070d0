/*
 * Runs one rewarded video at a time and tells the game how it ended. InitAd() binds the service's
 * events to the handlers here; those for display, click and hiding leave a status that OnStep()
 * turns into game callbacks and analytics. That status is a single slot, so two of them have to
 * arrive at least a step apart, or the later replaces the earlier. showing_ protects adEnum, the
 * placement that the outcome belongs to. A failed or finished video leads to another load.
 */
#include "shop/ads/ad_manager.h"

#include "core/hud/skill_msg_ui.h"
#include "core/run/game_manager.h"
#include "platform/services/services.h"
#include "shop/ads/ecpm_tool.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/upload_tool.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

using platform::services::Video;

constexpr float kReloadDelay = 8;
constexpr float kSecondsThatCountAsWatched = 30;

// The number that stands for a placement in UXM events, and the Adjust event sent when its video
// is started, if it has one.
struct Position {
    int code;
    std::optional<AdJustEventEnum> requested;
};

// A placement that is not listed here sends no UXM ad events and no Adjust event of its own.
const std::map<VideoAdEnum, Position> kPositions = {
    {VideoAdEnum::FREE_Coin, {1, AdJustEventEnum::_3_shop_video_gold}},
    {VideoAdEnum::FREE_Exp, {2, AdJustEventEnum::_3_shop_free_video_exp}},
    {VideoAdEnum::FREE_HOME_Coin, {3, AdJustEventEnum::_3_free_video_gold}},
    {VideoAdEnum::FREE_HOME_Exp, {4, AdJustEventEnum::_3_free_video_exp}},
    {VideoAdEnum::FREE_HOME_Gem, {5, AdJustEventEnum::_3_free_video_diamond}},
    {VideoAdEnum::REVIVAL, {6, AdJustEventEnum::_3_return_video_life}},
    {VideoAdEnum::FREE_Roll, {9, AdJustEventEnum::_3_power_video_reward}},
    {VideoAdEnum::FREE_BOX_Min, {10}},
    {VideoAdEnum::FLY_Double_Reward, {11}},
    {VideoAdEnum::FREE_HOME_Key_Min, {12}},
    {VideoAdEnum::MINUS_SPWAN_TIME, {13}},
    {VideoAdEnum::DOUBLE_BOSS_Mat, {14}},
    {VideoAdEnum::TALVOR_SKILL_COOL, {15}},
};

// By the number of videos started.
constexpr std::pair<int, AdJustEventEnum> kCountEvents[] = {
    {1, AdJustEventEnum::_1_watch1_video_act},   {3, AdJustEventEnum::_1_watch3_video_act},
    {5, AdJustEventEnum::_1_watch5_video_act},   {10, AdJustEventEnum::_1_watch10_video_act},
    {20, AdJustEventEnum::_1_watch20_video_act}, {30, AdJustEventEnum::_1_watch30_video_act},
    {40, AdJustEventEnum::_1_watch50_video_act},
};

// Further fields follow the code, the room and the fixed 1. The end of a video adds its seconds
// and whether it was completed; its start and a click add nothing.
void SendAdEvent(UXMEventType type, VideoAdEnum placement, const auto&... furtherFields) {
    const auto position = kPositions.find(placement);
    if (position == kPositions.end()) return;
    const int room = placement == VideoAdEnum::FLY_Double_Reward ? 0 : UXMTool::CurrentRoom();
    UXMTool::UploadUXMEvent(type, UXMTool::Fields(position->second.code, room, 1, furtherFields...));
}

}  // namespace

ENGINE_COMPONENT(AdManager);

Ref<AdManager> AdManager::_instance() {
    // Relies on OnCreate() running inside Add(), since that is what sets the instance returned
    // below.
    if (!instance) NewObject("AdManager")->Add<AdManager>();
    return instance;
}

void AdManager::OnCreate() {
    instance = this;
    SdkKey = platform::Settings().videoSdkKey;
    RewardID = platform::Settings().videoUnitId;
    Owner().KeepAcrossScenes();
    InitAd();
}

void AdManager::InitAd() {
    // Lets the body run once, so that the handlers below are not bound a second time.
    if (std::exchange(isInit, true)) return;
    ecpmTool = Owner().GetOrAdd<EcpmTool>();
    platform::RewardedVideo& video = Video();
    video.Initialize(SdkKey);
    Log("初始化激励视频");
    video.loadFailed.Add(this, &AdManager::OnRewardedAdFailedEvent);
    video.displayFailed.Add(this, &AdManager::OnRewardedAdFailedToDisplayEvent);
    video.rewarded.Add(this, &AdManager::OnRewardedAdReceivedRewardEvent);
    video.displayed.Add(this, &AdManager::OnRewardedAdDisplayedEvent);
    video.hidden.Add(this, &AdManager::OnRewardedAdHiddenEvent);
    video.loaded.Add(this, &AdManager::OnrewardedLoadedEvent);
    video.clicked.Add(this, &AdManager::OnRewardAdClickEvent);
    video.revenuePaid.Add(this, &AdManager::OnAdRevenuePaidEvent);
    // Comes after the binding, so the first answer finds its handlers in place.
    LoadRewardedAd();
}

bool AdManager::IsRewardedAdReady() const {
    return Video().IsReady(RewardID);
}

void AdManager::LoadRewardedAd() {
    Video().Load(RewardID);
}

void AdManager::ShowRewardVideo(VideoAdEnum value) {
    // A second press must not take over the reward of the video that is just starting or ending.
    if (showing_) {
        // A repeated press for the running placement is ignored. A press for another one is told
        // at once that it failed, while adEnum and the running video stay untouched.
        if (value != adEnum) RewardVideoFail(value);
        return;
    }
    adEnum = value;
    // Developer mode plays no video: the completed status is set directly and the next OnStep()
    // gives the reward.
    if (GameManager::InDeveloperMode()) return SetAdSataus(AdStatus::完成);
    Log("展示激励视频{}", NameOf(value));
    if (!IsRewardedAdReady()) {
        if (SkillMsgUI::_instance) SkillMsgUI::_instance->ShowSkill("The AD wasn't ready");
        // This press fails, but the load started here may have a video ready for a later one.
        LoadRewardedAd();
        RewardVideoFail(value);
        return;
    }
    showing_ = true;
    videoTime = Clock::Now().AddSeconds(kSecondsThatCountAsWatched);
    isGetReward = false;
    // Holds the starting time until the video is hidden, and its length from then on: started at
    // 100 and hidden at 112.5, it becomes 12.5.
    watchTimer = Clock::RealTime();
    Video().Show(RewardID);
    UpLoadEvent(value);
}

void AdManager::SetAdSataus(AdStatus status) {
    adStatus = status;
}

void AdManager::OnStep() {
    const VideoAdEnum placement = adEnum;
    // The placement is copied and the status cleared before any callback runs, because a callback
    // may ask for another video and so set both anew.
    switch (std::exchange(adStatus, AdStatus::None)) {
        case AdStatus::None: break;
        case AdStatus::展示:
            RewardVideoDiaplayed(placement);
            UploadTool::UploadEvent(UploadType::video_imp);
            Report(UXMEventType::广告模块_广告开始, placement);
            break;
        case AdStatus::点击:
            UploadTool::UploadEvent(UploadType::video_click);
            Report(UXMEventType::广告模块_点击广告, placement);
            break;
        case AdStatus::完成:
            // Falls before the callback, since a video requested from inside it would otherwise be
            // turned away.
            showing_ = false;
            RewardVideoComplete(placement);
            UploadTool::UploadEvent(UploadType::a_video_);
            UXMEventEnd(placement, watchTimer, true);
            break;
        case AdStatus::失败:
            showing_ = false;
            RewardVideoFail(placement);
            UXMEventEnd(placement, watchTimer, false);
            break;
    }
}

void AdManager::OnrewardedLoadedEvent() {
    RewardedLoadedEvent();
}

void AdManager::OnRewardedAdFailedEvent() {
    // Cancelling first leaves a single retry waiting, however many failures come in.
    CancelInvoke(&AdManager::LoadRewardedAd);
    Invoke(&AdManager::LoadRewardedAd, kReloadDelay);
    // Raised after a failure and on a reward as well as after a load, so a listener has to ask
    // IsRewardedAdReady() and not take the event as a yes.
    RewardedLoadedEvent();
}

void AdManager::OnRewardedAdFailedToDisplayEvent() {
    // This path does not go through adStatus: the game hears of it at once, and no end event is
    // sent.
    showing_ = false;
    RewardVideoFailedDisplayed(adEnum);
    LoadRewardedAd();
}

void AdManager::OnRewardedAdDisplayedEvent() {
    SetAdSataus(AdStatus::展示);
}

void AdManager::OnRewardAdClickEvent() {
    SetAdSataus(AdStatus::点击);
}

void AdManager::OnRewardedAdReceivedRewardEvent() {
    RewardedLoadedEvent();
    // Only noted here; the reward is given after the video has been hidden.
    isGetReward = true;
}

void AdManager::OnRewardedAdHiddenEvent() {
    watchTimer = Clock::RealTime() - watchTimer;
    // The exchange stands first so that the flag is cleared in either case. Without a reward
    // event, a video hidden after 12 seconds fails, while one hidden after 31 counts as completed.
    const bool completed = std::exchange(isGetReward, false) || Clock::Now() >= videoTime;
    if (completed) Log("视频播放完成:{}", NameOf(adEnum));
    SetAdSataus(completed ? AdStatus::完成 : AdStatus::失败);
    LoadRewardedAd();
}

void AdManager::OnAdRevenuePaidEvent(double revenue) {
    try {
        ecpmTool->AddEcpm(revenue);
    } catch (const std::exception& error) {
        LogError("广告价值上报{}", error.what());
    }
}

void AdManager::UpLoadEvent(VideoAdEnum placement) {
    // Raised before the comparison, so the count includes this video: the third start sends
    // _1_watch3_video_act. A placement without a requested event, such as FREE_BOX_Min, sends
    // nothing beyond that.
    VideoCount.Add(1);
    for (const auto& [count, event] : kCountEvents)
        if (count == VideoCount()) AdjustManager::Send(event);
    if (const auto position = kPositions.find(placement); position != kPositions.end() && position->second.requested)
        AdjustManager::Send(*position->second.requested);
}

void AdManager::Report(UXMEventType type, VideoAdEnum placement) {
    SendAdEvent(type, placement);
}

void AdManager::UXMEventEnd(VideoAdEnum placement, float seconds, bool completed) {
    SendAdEvent(UXMEventType::广告模块_广告结束, placement, seconds, completed);
}

}  // namespace talvor
