/*
 * Gives a fallen hero a countdown in which to choose between rising on the spot and going home.
 * Every outcome ends in Revive: a VIP's click or a completed video revives him in place, while the
 * home button or an empty ring sends him back. TimerAnim runs from OnEnter, and doTimer is the
 * switch by which the video and pause handlers hold or release it. The video events are subscribed
 * once, in OnCreate.
 */
#include "shop/panels/revive_panel.h"

#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/ads/ad_manager.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/uxm_tool.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

constexpr float kSecondsToDecide = 8;
constexpr VideoAdEnum kPlacement = VideoAdEnum::REVIVAL;

}  // namespace

ENGINE_COMPONENT(RevivePanel);

void RevivePanel::OnCreate() {
    BasePanel::OnCreate();
    AdManager& videos = *AdManager::_instance();
    videos.RewardVideoComplete.Add(this, &RevivePanel::OnVideoComplete);
    videos.RewardVideoFail.Add(this, &RevivePanel::OnVideoFailed);
    videos.RewardVideoFailedDisplayed.Add(this, &RevivePanel::OnVideoFailed);
    button_current->OnClick.Add(this, &RevivePanel::ReviveCurrent);
    button_home->OnClick.Add(this, &RevivePanel::BackHome);
    button_skill->OnClick.Add([] { OpenWithClick(UIPanelType::SkillPanel); });
    button_equi->OnClick.Add([] { OpenWithClick(UIPanelType::EquPanel); });
}

void RevivePanel::OnEnter() {
    BasePanel::OnEnter();
    const bool needsVideo = !SetInfo::Shop_VIP();
    videoIcon->Active(needsVideo);
    // The first margin is 72 to leave room for the video icon, and 5 when a VIP sees none.
    videoLabel->Margin({{needsVideo ? 72.0f : 5.0f, 19}, {5, 16}});
    doTimer = true;
    // Taken on entry, so that Revive does not depend on what ReLife does to the map.
    showSupport = bool(MapManager::instance);
    StartRoutine(&RevivePanel::TimerAnim);
    AdjustManager::Send(AdJustEventEnum::_1_return_video_life);
    AdManager::Report(UXMEventType::广告模块_广告按钮展示, kPlacement);
    UXMTool::Add_Customize_Int("stage_fail", 1);
}

void RevivePanel::OnPause() {
    BasePanel::OnPause();
    doTimer = false;
}

void RevivePanel::OnResume() {
    BasePanel::OnResume();
    doTimer = true;
}

Routine RevivePanel::TimerAnim() {
    for (float left = kSecondsToDecide; left > 0;) {
        timeLabel->Value(F0(left));
        ring->fill = left / kSecondsToDecide;
        co_await NextFrame();
        // The routine keeps running while held and only the subtraction stops, so the ring resumes
        // where it stood. With 2 of the 8 seconds left it is a quarter full.
        if (doTimer) left -= Clock::RealDelta();
    }
    if (showSupport) Log("展示促销商品");
    Revive(false);
}

void RevivePanel::ReviveCurrent() {
    SoundManager::instance()->ClickButton();
    if (SetInfo::Shop_VIP()) return Revive(true);
    // Must come before the request: a failure reported during the call sets doTimer again, and
    // clearing it afterwards would leave the countdown stuck.
    doTimer = false;
    AdManager::_instance()->ShowRewardVideo(kPlacement);
    AdjustManager::Send(AdJustEventEnum::_2_return_video_life);
    AdManager::Report(UXMEventType::广告模块_点击播放按钮, kPlacement);
}

void RevivePanel::BackHome() {
    SoundManager::instance()->ClickButton();
    Revive(false);
}

void RevivePanel::OnVideoComplete(VideoAdEnum placement) {
    // The subscription outlives the panel's closing, so a completion that arrives while it is
    // hidden must not revive anyone.
    if (placement != kPlacement || !Owner().ActiveInScene()) return;
    Revive(true);
    UXMTool::Add_Customize_Int("ad_view_revive", 1);
}

void RevivePanel::OnVideoFailed(VideoAdEnum placement) {
    if (placement == kPlacement) doTimer = true;
}

void RevivePanel::Revive(bool inPlace) {
    GameManager::instance->ReLife(inPlace);
    CloseSelf();
    if (!inPlace && showSupport) GameManager::instance->ShowPage(-1);
}

}  // namespace talvor
