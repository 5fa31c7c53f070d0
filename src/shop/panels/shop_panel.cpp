/*
 * Runs the shop screen: products are sold for money, coins and experience for gems, and a smaller
 * reward of either is given for a video. OnCreate wires the buttons and events, and OnEnter
 * redraws the cards, starts the cooldown timers and opens a new count in visit_, which OnExit
 * reports. A purchase for money ends later in BuySuccessful or BuyError, while a gem offer is
 * settled within one call. A video starts in PlayAd and is paid only when the ad manager names its
 * placement to RewardVideoComplete.
 */
#include "shop/panels/shop_panel.h"

#include "core/hud/coin_ui_drop.h"
#include "core/hud/skill_msg_ui.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/save/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/number2_string_utils.h"
#include "core/text/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "shop/ads/ad_manager.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/upload_tool.h"
#include "shop/analytics/uxm_tool.h"
#include "shop/gifts/home_ad_button.h"
#include "shop/panels/shop_buy_anim.h"
#include "shop/store/shop_manager.h"

namespace talvor {
namespace {

using enum AdJustEventEnum;

// A coins value of 0 marks an offer of experience, whose amount then comes from shareOfLevel.
struct GemOffer {
    int gems;
    int coins;  ///< Or else experience:
    float shareOfLevel;
    int icons;
    AdJustEventEnum attribution;
    const char* name;
};

// A row's index is also the index of its button in gemOffers, so both must keep the same order.
constexpr GemOffer kGemOffers[] = {
    {300, 100'000, 0, 10, _2_pack_pay_gold_100000, "金币10w"},
    {3000, 1'000'000, 0, 20, _2_pack_pay_gold_1000000, "金币100w"},
    {200, 0, 0.2f, 10, _2_pack_pay_exp_20, "经验10"},
    {400, 0, 0.5f, 20, _2_pack_pay_exp_50, "经验20"},
};

// Holds functions and a reference to the saved counter instead of values, so that the present
// state is read at every use and both rewards share one code path.
struct VideoOffer {
    VideoAdEnum placement;
    const char* name;
    const Saved<int>& claims;
    bool (*ready)();
    void (*claim)();
    DateTime (*lastClaim)();
    int coolDown;
    AdJustEventEnum shown, pressed;
    UploadType watched;
};

// Indexed by Goods, so the coin row must stay at 0 and the experience row at 1.
constexpr VideoOffer kVideoOffers[] = {
    {VideoAdEnum::FREE_Coin, "免费金币", SetInfo::FreeCoinCount, TimeManager::FreeCoin, TimeManager::ResetFreeCoin,
     TimeManager::lastFreeCoin, TimeManager::TimerFreeCoin, _1_shop_video_gold, _2_shop_video_gold,
     UploadType::video_shop_coin_c},
    {VideoAdEnum::FREE_Exp, "免费经验", SetInfo::FreeExpCount, TimeManager::FreeExp, TimeManager::ResetFreeExp,
     TimeManager::lastFreeExp, TimeManager::TimerFreeExp, _1_shop_free_video_exp, _2_shop_free_video_exp,
     UploadType::video_shop_exp_c},
};
constexpr float kFreeShareOfLevel = 0.03f;
constexpr int kFreeIcons = 5;

// With GetMaxExp(0) at 1000, a share of 0.2 is worth 200. The result may differ once AddExp has
// raised the level, so the amount to grant is worked out before that call.
int ExperienceWorth(float shareOfLevel) {
    return ToInt(float(GameManager::instance->GetMaxExp(0)) * shareOfLevel);
}

// A price of 0 gems marks a video and selects kForVideo. The balances are read during the call, so
// its place before or after a grant decides which balances are reported.
void ReportBuy(bool granted, const char* name, int gems) {
    constexpr int kForGems = 6, kForVideo = 2;
    UXMTool::UploadUXMEvent(UXMEventType::商店模块_购买,
                            UXMTool::Fields(granted, ShopVisit::kShop, GameManager::shopPath, name,
                                            gems ? kForGems : kForVideo, gems, ShopVisit::Standing()));
}

}  // namespace

ENGINE_COMPONENT(ShopPanel);

void ShopPanel::OnCreate() {
    BasePanel::OnCreate();
    waitPanel->Active(false);
    button_Close->OnClick.Add(this, [this] {
        CloseSelf();
        SoundManager::instance()->ClickButton();
    });
    button_vip->OnClick.Add([] { GameManager::instance->ShowPage(0); });
    // The index is copied into the handler, because the handler runs long after the loop variable
    // is gone.
    for (const Product& product : products)
        product.button->OnClick.Add(this, [this, index = product.index] { Buy(index); });
    for (int offer = 0; offer < int(gemOffers.size()); ++offer)
        gemOffers[offer]->OnClick.Add(this, [this, offer] { BuyWithGems(offer); });
    for (Goods goods : {kCoins, kExperience})
        freeRewards[goods].button->OnClick.Add(this, [this, goods] { PlayAd(goods); });

    // The ad events carry the placements of other screens too, so both handlers filter by
    // placement.
    AdManager::_instance()->RewardVideoComplete.Add(this, &ShopPanel::RewardVideoComplete);
    AdManager::_instance()->RewardVideoFailedDisplayed.Add(this, &ShopPanel::RewardVideoFailedDisplayed);
    ShopManager::OnItemStatusChanged.Add(this, &ShopPanel::ButtonStatusChanged);
    // ShowBalances reads both saved balances again, which is why the two numbers passed by the
    // event are ignored.
    for (auto* changed : {&SetInfo::OnCoinChanged, &SetInfo::OnGemChanged})
        changed->Add(this, [this](int64_t, int64_t) { ShowBalances(); });
}

void ShopPanel::OnEnter() {
    BasePanel::OnEnter();
    for (const Product& product : products) ShowProduct(product);
    // ButtonOf returns null for a product that is not listed, so the support pack and the fragment
    // bundle must both be in products.
    ButtonOf(ShopManager::kSupportPack)->Owner().Parent()->Active(!SetInfo::Shop_Gifts() && !SetInfo::IsFirstBuy());
    // Copies the state that ShowProduct has just given the fragment bundle's button, so this must
    // follow the loop above.
    button_vip->Interactable(ButtonOf(ShopManager::kFragmentBundle)->Interactable());
    ShowVip();
    ShowBalances();
    RebuildLayout(Owner());
    // The exchange clears needCoin while reading it, so one request scrolls to the bottom once and
    // later entries start at the top.
    std::exchange(GameManager::needCoin, false) ? scroll->ScrollToBottom() : scroll->ScrollToTop();
    TweenScale(Owner(), 1, 0.3f).RealTime();

    // Enter resets all the counters, so nothing belonging to this visit may be counted before it.
    visit_.Enter(ShopVisit::kShop);
    for (Goods goods : {kCoins, kExperience}) {
        ShowFreeReward(goods);
        StartRoutine(&ShopPanel::ShowTimer, goods, 0.1f);
        AdjustManager::Send(kVideoOffers[goods].shown);
        AdManager::Report(UXMEventType::广告模块_广告按钮展示, kVideoOffers[goods].placement);
    }
    UXMTool::Add_Customize_Int("enter_shop_count", 1);
}

void ShopPanel::OnResume() {
    BasePanel::OnResume();
    // The conditions may have changed while another panel lay on top, so they are tested again on
    // return.
    ShowVip();
}

void ShopPanel::OnExit() {
    BasePanel::OnExit();
    visit_.Leave();
}

// An empty price text means that the store has not told the price yet: the button stays disabled
// and reads "Loading". The level hint is optional, and cards without a "Text_Level" child skip it.
void ShopPanel::ShowProduct(const Product& product) {
    const std::string& price = ShopManager::_instance->PriceTexts.at(product.index);
    product.button->Interactable(!price.empty());
    product.button->Owner().GetInChildren<Text>()->Value(price.empty() ? "Loading" : price);
    if (Ref<Object> hint = product.button->Owner().Parent()->Find("Text_Level"))
        hint->Get<Text>()->Value(ShopManager::LevelHint(product.index));
}

void ShopPanel::ShowBalances() {
    text_Coin->Value(Number2StringUtils::FormatCurrency(SetInfo::Coin_Count(), 2));
    text_Gem->Value(Number2StringUtils::FormatCurrency(SetInfo::Gem_Count(), 2));
}

// This only ever hides the card. Nothing here turns it on again, so it stays hidden for later
// entries as well.
void ShopPanel::ShowVip() {
    if (SetInfo::Shop_VIP() || !SetInfo::IsFirstBuy() || SetInfo::MaxPrice() > 0)
        button_vip->Owner().Parent()->Active(false);
}

Ref<Button> ShopPanel::ButtonOf(int product) const {
    auto found = std::ranges::find(products, product, &Product::index);
    return found == products.end() ? nullptr : found->button;
}

// Products numbered above kSupportPack are left alone here, as are those without a button in this
// panel.
void ShopPanel::ButtonStatusChanged(int product, bool available) {
    if (Ref<Button> button = ButtonOf(product); button && product <= ShopManager::kSupportPack)
        button->Interactable(available);
}

// All rewards share one dropAnim, which is moved 80 units above the button before it is returned.
// The caller must start its shower at once, before another call moves the object.
CoinUIDrop& ShopPanel::ShowerFrom(const Button& button) const {
    dropAnim->Position(button.Position() + kUp * 80.0f);
    return *dropAnim;
}

// For money

void ShopPanel::Buy(int product) {
    // Attempts are counted before the outcome is known, so pay_Count less pay_Success gives those
    // that failed or are still open.
    ++visit_.pay_Count;
    SoundManager::instance()->ClickButton();
    // Stays up until BuySuccessful or BuyError takes it down, so each way out of a purchase has to
    // hide it.
    waitPanel->Active(true);
    ShopManager::_instance->Buy(product, this, &ShopPanel::BuySuccessful, &ShopPanel::BuyError, 0);
}

void ShopPanel::BuySuccessful(int product) {
    waitPanel->Active(false);
    ++visit_.pay_Success;
    visit_.pay_Money += float(ShopManager::GetPrice(product));
    // Products below kGemPacks get a shower that grows with their number: product 0 gives 5 and
    // product 3 gives 20. The others go on to the bag animation.
    if (product < ShopManager::kGemPacks) {
        ShowerFrom(*ButtonOf(product)).AddGem(product * 5 + 5);
        SoundManager::instance()->AddClip(getSomthing);
        return;
    }
    buyAnim->PlayAnim(product);
    if (product == ShopManager::kSupportPack) ButtonOf(product)->Owner().Parent()->Active(false);
}

// For gems

void ShopPanel::BuyWithGems(int index) {
    const GemOffer& offer = kGemOffers[index];
    ++visit_.buy_Count;
    const bool affordable = SetInfo::Gem_Count() >= offer.gems;
    // Reported before anything is spent, so a refused attempt is reported too and the balances
    // shown are those before the purchase.
    ReportBuy(affordable, offer.name, offer.gems);
    if (!affordable) return;

    // Asked before SpendGems changes the balances, and kept for the last report of this method.
    const UXMTool::Resource paidWith = UXMTool::GemKind(offer.gems);
    const int free = int(visit_.SpendGems(offer.gems));
    // The total is split by origin: for a price of 300 with 120 free gems, 120 go to the free
    // counter and 180 to the paid one. A part of 0 is not sent.
    UXMTool::Add_Customize_Int("total_diamonds_inshop", offer.gems);
    if (free > 0) UXMTool::Add_Customize_Int("total_free_diamonds_inshop", free);
    if (free < offer.gems) UXMTool::Add_Customize_Int("total_pay_diamonds_inshop", offer.gems - free);
    ++visit_.buy_Success;

    // Fixed before AddExp below, so the experience granted is measured at the level the player had
    // when buying.
    const int amount = offer.coins ? offer.coins : ExperienceWorth(offer.shareOfLevel);
    if (offer.coins) {
        // Coins bought with gems join the paid balance, while those earned by a video join
        // Coin_Free.
        SetInfo::Coin_Paied(SetInfo::Coin_Paied() + amount);
        ShowerFrom(*gemOffers[index]).AddCoin(offer.icons);
        SoundManager::instance()->AddClip(getSomthing);
    } else {
        ShowerFrom(*gemOffers[index]).AddExp(offer.icons);
        GameManager::instance->AddExp(amount);
    }
    SoundManager::instance()->ClickButton();
    AdjustManager::Send(offer.attribution);
    // Experience is reported as the offer is worth after it, at the level it may have raised.
    UXMTool::UploadCommonChange(commonChiangedEnum::商城礼包_钻石,
                                offer.coins ? UXMTool::kPaidCoins : UXMTool::kExperience, true,
                                offer.coins ? amount : ExperienceWorth(offer.shareOfLevel));
    // The second half of the exchange: the flag is true for what was gained and false for the gems
    // given up.
    UXMTool::UploadCommonChange(commonChiangedEnum::商城礼包_钻石, paidWith, false, offer.gems);
}

// For a video

void ShopPanel::ShowFreeReward(Goods goods) {
    const VideoOffer& offer = kVideoOffers[goods];
    // Both conditions are needed: the offer must be off its cooldown and an ad must be loaded.
    freeRewards[goods].button->Interactable(offer.ready() && AdManager::_instance()->IsRewardedAdReady());
    freeRewards[goods].usesLeft->Value(
        fmt::format("{}/5", TimeManager::kClaimsPerDay - std::clamp(offer.claims(), 0, TimeManager::kClaimsPerDay)));
}

Routine ShopPanel::ShowTimer(Goods goods, float firstWait) {
    // The table has static lifetime, so this reference and the lambda below stay valid across each
    // co_await.
    const VideoOffer& offer = kVideoOffers[goods];
    const Ref<Text> countdown = freeRewards[goods].countdown;
    auto elapsed = [&offer] { return TimeManager::GetOfflineTimeToInt(offer.lastClaim()); };
    countdown->Value("");
    co_await RealSeconds(firstWait);
    // Without a running cooldown, or with the day's claims used up, the countdown stays blank and
    // the routine ends.
    if (offer.ready() || offer.claims() >= TimeManager::kClaimsPerDay) co_return;
    // The loop tests the seconds read a turn before, so that 00:00 shows for a second before the offer comes back.
    for (int seconds = elapsed(); seconds < offer.coolDown;) {
        // With a cooldown of 60 and 59 seconds gone it shows one second left. The next turn reads
        // 60 and shows zero, and only the test after that ends the loop. The max keeps a late
        // reading from going negative.
        seconds = elapsed();
        countdown->Value(MinutesAndSeconds(std::max(offer.coolDown - seconds, 0) % 3600));
        co_await RealSeconds(1);
    }
    countdown->Value("");
    // The button was disabled when the video began, so it has to be evaluated again here.
    ShowFreeReward(goods);
}

void ShopPanel::PlayAd(Goods goods) {
    const VideoOffer& offer = kVideoOffers[goods];
    if (!AdManager::_instance()->IsRewardedAdReady()) return SkillMsgUI::_instance->ShowSkill("The AD wasn't ready");
    // Claiming comes first, because the timer and the uses left below are read from the state it
    // changes.
    offer.claim();
    StartRoutine(&ShopPanel::ShowTimer, goods, 1.0f);
    ShowFreeReward(goods);
    // Overrides whatever ShowFreeReward has just decided, so a second press cannot start another
    // video.
    freeRewards[goods].button->Interactable(false);
    ++visit_.buy_Count;
    AdManager::_instance()->ShowRewardVideo(offer.placement);
    AdjustManager::Send(offer.pressed);
    AdManager::Report(UXMEventType::广告模块_点击播放按钮, offer.placement);
    SoundManager::instance()->ClickButton();
}

void ShopPanel::RewardVideoComplete(VideoAdEnum placement) {
    // Every placement but FREE_Coin maps to experience here, and the comparison below then rejects
    // strangers. DOUBLE_SIGNIN, for instance, picks the FREE_Exp row, does not match it and
    // returns.
    const Goods goods = placement == VideoAdEnum::FREE_Coin ? kCoins : kExperience;
    const VideoOffer& offer = kVideoOffers[goods];
    if (placement != offer.placement || !Owner().ActiveInScene()) return;

    const int amount = goods == kCoins ? HomeAdButton::GetCoinCount() : ExperienceWorth(kFreeShareOfLevel);
    if (goods == kCoins) {
        SetInfo::Coin_Free(SetInfo::Coin_Free() + amount);
        ShowerFrom(*freeRewards[goods].button).AddCoin(kFreeIcons);
    } else {
        GameManager::instance->AddExp(amount);
        ShowerFrom(*freeRewards[goods].button).AddExp(kFreeIcons);
    }
    SoundManager::instance()->AddClip(getSomthing);
    UploadTool::UploadEvent(offer.watched);
    ++visit_.buy_Success;
    // Comes after the grant, so the balances in this report already include the reward.
    ReportBuy(true, offer.name, 0);
    UXMTool::Add_Customize_Int("ad_view_shop", 1);
    UXMTool::UploadCommonChange(commonChiangedEnum::商城礼包_广告,
                                goods == kCoins ? UXMTool::kFreeCoins : UXMTool::kExperience, true,
                                goods == kCoins ? amount : ExperienceWorth(kFreeShareOfLevel));
}

void ShopPanel::RewardVideoFailedDisplayed(VideoAdEnum placement) {
    // A placement that belongs to another screen matches no row and reports nothing.
    for (const VideoOffer& offer : kVideoOffers)
        if (offer.placement == placement && Owner().ActiveInScene()) ReportBuy(false, offer.name, 0);
}

}  // namespace talvor
