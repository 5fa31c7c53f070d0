/*
 * Runs the gift bubble as an endless routine: wait, choose a gift, show the bubble, start again. A
 * click opens the gift panel and parks the routine at startTimer until End is called, by that
 * panel as it closes or by an ad event. The panel reads the gift through the getters and calls
 * ShowVideo; when the video completes, AddGift credits the amount that SetGift fixed for the
 * offer. ShowCoin breaks into the cycle with a coin offer, after which the cycle starts afresh.
 */
#include "shop/gifts/home_ad_button.h"

#include "core/hud/coin_ui_drop.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/number2_string_utils.h"
#include "engine/ui/ui.h"
#include "shop/ads/ad_manager.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

using enum AdJustEventEnum;

struct GiftKind {
    RandomType type;
    const char* icon;
    VideoAdEnum placement;
    int popupCode;
    AdJustEventEnum shown, pressed;
};

// A new kind needs a row here and a branch in both SetGift and AddGift. The popup codes do not
// follow the order of the rows: gems are 3 and experience is 2.
constexpr GiftKind kKinds[] = {
    {RandomType::coin, "Shop/Coins_0", VideoAdEnum::FREE_HOME_Coin, 1, _1_free_video_gold, _2_free_video_gold},
    {RandomType::gem, "Shop/Gems_0", VideoAdEnum::FREE_HOME_Gem, 3, _1_free_video_diamond, _2_free_video_diamond},
    {RandomType::exp, "Shop/Exp_0", VideoAdEnum::FREE_HOME_Exp, 2, _1_free_video_exp, _2_free_video_exp},
};
constexpr int kLevelOfOtherGifts = 3;
constexpr int kShowerIcons = 10;

// The type must have a row in kKinds, as the element found is dereferenced at once.
const GiftKind& KindOf(RandomType type) {
    return *std::ranges::find(kKinds, type, &GiftKind::type);
}

}  // namespace

ENGINE_COMPONENT(HomeAdButton);

// The sum is made in 64 bits, so a high level cannot overflow it before ToInt narrows the result.
// Level 1 gives 1800 + 600 = 2400 coins.
int HomeAdButton::GetCoinCount() {
    return std::max(200, ToInt(int64_t(SetInfo::PlayerLevel()) * 1800 + 600));
}

int HomeAdButton::GetGemCount() {
    return std::max(5, ToInt(int64_t(SetInfo::PlayerLevel()) * 3 + 5));
}

Asset<Sprite> HomeAdButton::GetIcon() const {
    return image_icon->sprite;
}

std::string HomeAdButton::GetMsg() const {
    return text_Coin->Value();
}

int HomeAdButton::PopupCode() const {
    return KindOf(mtype).popupCode;
}

VideoAdEnum HomeAdButton::Placement() const {
    return KindOf(mtype).placement;
}

void HomeAdButton::OnCreate() {
    button->OnClick.Add(this, &HomeAdButton::OnBtClicked);
    panel->Active(false);
}

void HomeAdButton::OnFirstFrame() {
    AdManager& ads = *AdManager::_instance();
    ads.RewardVideoComplete.Add(this, &HomeAdButton::RewardVideoComplete);
    // These three ignore the placement: a video from anywhere in the game that fails or is
    // displayed releases the cycle.
    for (auto* event : {&ads.RewardVideoFail, &ads.RewardVideoFailedDisplayed, &ads.RewardVideoDiaplayed})
        event->Add(this, [this](VideoAdEnum) { End(); });
    GameManager::instance->HomeAd = this;
    StartRoutine(&HomeAdButton::OfferCycle);
}

Routine HomeAdButton::OfferCycle() {
    for (;;) {
        // True from the outset, and still true when a bubble runs out unclicked; only a click
        // clears it.
        co_await Until([this] { return startTimer; });
        co_await RealSeconds(waitTimer);
        co_await Until([] { return !GameManager::instance->IsAniming(); });
        // Sets mtype, which the two reports below read, so it has to come before them.
        ResetGift();
        co_await Until([] { return AdManager::_instance()->IsRewardedAdReady(); });
        AdjustManager::Send(KindOf(mtype).shown);
        UXMTool::UploadUXMEvent(UXMEventType::弹窗相关_展示弹窗, UXMTool::Fields(PopupCode()));
        video_Icon->Active(true);
        co_await ShowBubble(false);
    }
}

void HomeAdButton::ShowCoin() {
    if (panel->Active() || !Owner().ActiveInScene() || !AdManager::_instance()->IsRewardedAdReady()) return;
    // Stops OfferCycle wherever it is waiting, as two routines would compete for the panel, the
    // timer and the gift. CoinOffer therefore has to start it again at its end.
    StopRoutines();
    StartRoutine(&HomeAdButton::CoinOffer);
}

Routine HomeAdButton::CoinOffer() {
    SetGift(RandomType::coin);
    video_Icon->Active(!SetInfo::Shop_VIP());
    AdjustManager::Send(KindOf(mtype).shown);
    Log("开始显示");
    co_await ShowBubble(true);
    StartRoutine(&HomeAdButton::OfferCycle);
}

Routine HomeAdButton::ShowBubble(bool draining) {
    panel->Active(true);
    // The timer is a member so that OnBtClicked can end the bubble early by setting it to 0. With
    // a showTimer of 5 and 2 seconds left, a draining bar stands at 0.4.
    for (timer = showTimer; timer > 0; timer -= Clock::Delta()) {
        image_bar->fill = draining ? timer / showTimer : 1;
        co_await NextFrame();
    }
    panel->Active(false);
}

void HomeAdButton::ResetGift() {
    using enum RandomType;
    // Four coins, four gems and two experience. Coins can thus come from either roll, and below
    // level 3 nothing else is offered.
    static constexpr std::array kSecondRoll{coin, coin, gem, coin, gem, gem, gem, exp, exp, coin};
    const bool plain = Random::Range(0, 10) < 5 || SetInfo::PlayerLevel() < kLevelOfOtherGifts;
    SetGift(plain ? coin : Random::Pick(kSecondRoll));
}

// Fixes the amount together with its text, so the player is paid what he was shown even if he
// gains a level meanwhile. Each kind has its own count, which a later offer of another kind leaves
// alone.
void HomeAdButton::SetGift(RandomType type) {
    mtype = type;
    image_icon->sprite = Load<Sprite>(KindOf(type).icon);
    if (type == RandomType::coin) {
        coinCount = GetCoinCount();
        text_Coin->Value(Number2StringUtils::FormatCurrency(coinCount, 2));
    } else if (type == RandomType::gem) {
        gemCount = GetGemCount();
        text_Coin->Value(std::to_string(gemCount));
    } else {
        // If GetMaxExp gives 2000, three per cent is 60 and the floor of 80 applies.
        expCount = std::max(80, ToInt(0.03f * float(GameManager::instance->GetMaxExp(0))));
        text_Coin->Value(fmt::format("+{}", expCount));
    }
}

void HomeAdButton::OnBtClicked() {
    SoundManager::instance()->ClickButton();
    UIManager::Instance().PushPanel(UIPanelType::HomeGiftPanel);
    // Zero ends ShowBubble on the next frame, and the cleared flag then holds OfferCycle at its
    // first wait.
    timer = 0;
    startTimer = false;
    AdjustManager::Send(KindOf(mtype).pressed);
    UXMTool::UploadUXMEvent(UXMEventType::弹窗相关_点击按钮, UXMTool::Fields(PopupCode()));
}

void HomeAdButton::ShowVideo() {
    AdManager::_instance()->ShowRewardVideo(Placement());
    AdManager::Report(UXMEventType::广告模块_点击播放按钮, Placement());
}

void HomeAdButton::RewardVideoComplete(VideoAdEnum placement) {
    if (!Owner().ActiveInScene()) return;
    // Relies on the home placements lying together in VideoAdEnum, with coins first and experience
    // last. Other placements pay nothing here but still reach End.
    if (placement >= VideoAdEnum::FREE_HOME_Coin && placement <= VideoAdEnum::FREE_HOME_Exp) {
        AddGift(placement);
        UXMTool::Add_Customize_Int("ad_view_limit", 1);
    }
    End();
}

// Goes by the placement of the finished video and not by mtype, which may have moved on to another
// gift.
void HomeAdButton::AddGift(VideoAdEnum placement) {
    using enum commonChiangedEnum;
    CoinUIDrop& shower = *GameManager::instance->dropAnim;
    shower.Position(panel->Position());
    if (placement == VideoAdEnum::FREE_HOME_Coin) {
        SetInfo::Coin_Free(SetInfo::Coin_Free() + coinCount);
        shower.AddCoin(kShowerIcons);
        UXMTool::UploadCommonChange(限时广告_免费金币, UXMTool::kFreeCoins, true, coinCount);
    } else if (placement == VideoAdEnum::FREE_HOME_Gem) {
        SetInfo::Gem_Free(SaturatingAdd(SetInfo::Gem_Free(), gemCount));
        shower.AddGem(kShowerIcons);
        UXMTool::UploadCommonChange(限时广告_免费钻石, UXMTool::kFreeGems, true, gemCount);
    } else if (placement == VideoAdEnum::FREE_HOME_Exp) {
        GameManager::instance->AddExp(expCount);
        UXMTool::UploadCommonChange(限时广告_免费经验, UXMTool::kExperience, true, expCount);
    }
}

}  // namespace talvor
