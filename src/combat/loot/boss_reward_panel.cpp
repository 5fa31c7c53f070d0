/*
 * Shows the current reward that `GroundManager` holds, with a short reveal, and lets the double
 * button request a rewarded video. The press itself grants nothing: the ad manager's completion
 * event comes back to the panel, which drops the reward again and closes.
 */
#include "combat/loot/boss_reward_panel.h"

#include "core/text/number2_string_utils.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "shop/ads/ad_manager.h"
#include "world/sky/ground_manager.h"
#include "world/sky/ground_model.h"

namespace talvor {
namespace {

constexpr VideoAdEnum kPlacement = VideoAdEnum::DOUBLE_BOSS_Mat;
constexpr float kGrowSeconds = 1, kGlowSeconds = 0.6f;

}  // namespace

ENGINE_COMPONENT(BossRewardPanel);

void BossRewardPanel::OnFirstFrame() {
    // Closing here, before any handler is added, lets the code below dereference the reward.
    if (!GroundManager::instance->currentReward) return CloseSelf();
    AdManager::_instance()->RewardVideoComplete.Add(this, &BossRewardPanel::RewardVideoComplete);
    button_Double->OnClick.Add(this, &BossRewardPanel::AskForVideo);
    button_Clam->OnClick.Add(this, &BasePanel::CloseSelf);

    const GroundModel& island = *GroundManager::instance->currentReward;
    button_Double->Owner().Active(island.doubleReward);
    if (island.doubleReward && AdManager::_instance()->IsRewardedAdReady())
        AdManager::Report(UXMEventType::广告模块_广告按钮展示, kPlacement);
    icon->sprite = Load<Sprite>("Bag/" + island.data.icon_Name);
    text_Count->Value(Number2StringUtils::FormatCurrency(island.data.dropCount, 2));
    StartRoutine(&BossRewardPanel::Reveal);
}

Routine BossRewardPanel::Reveal() {
    const Ref<Image> light = bg->Get<Image>();
    light->color = startColor;
    text_Count->Owner().Active(false);
    item->Scale(0);
    co_await TweenScale(item, 1.0f, kGrowSeconds).With(Ease::OutBounce).RealTime();
    bg->Scale(1);
    // Not awaited, so the count appears as the glow starts and not 0.6 seconds later.
    TweenColor(light, endColor, kGlowSeconds).RealTime();
    text_Count->Owner().Active(true);
}

void BossRewardPanel::AskForVideo() {
    AdManager::_instance()->ShowRewardVideo(kPlacement);
    AdManager::Report(UXMEventType::广告模块_点击播放按钮, kPlacement);
    // Once pressed, the button is gone, so a panel asks for one video at most.
    button_Double->Owner().Active(false);
}

void BossRewardPanel::RewardVideoComplete(VideoAdEnum placement) {
    // The event carries the placement of the finished video; those of other placements are
    // ignored, as is one that comes when the panel is hidden.
    if (placement != kPlacement || !Owner().Active()) return;
    GroundManager::instance->currentReward->DropReward(false);
    GroundManager::instance->watchVideo = true;
    CloseSelf();
}

}  // namespace talvor
