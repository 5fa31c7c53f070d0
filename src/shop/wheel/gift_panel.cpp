/*
 * Runs the prize wheel: a spin is paid with coins, earned with a video or given free by a task.
 * StartRoll handles the paid way and Roll the two others; both lead to Spin, which starts the
 * wheel, grants the prize at once and hides the buttons. RoleEnd then reveals the prize, and
 * CLoseShowPanel readies the wheel for another turn. The saved RollCount sets the price, while
 * UXMPlaycount numbers the spins of one visit for analytics.
 */
#include "shop/wheel/gift_panel.h"

#include "core/hud/skill_msg_ui.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/save/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/number2_string_utils.h"
#include "engine/ui/ui.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/uxm_tool.h"
#include "shop/wheel/lucky_roll.h"
#include "world/hub/npc_manager.h"

namespace talvor {
namespace {

constexpr float kFirstPrice = 300;
// How the player came to a spin, for analytics.
constexpr int kFirstOfVisit = 1, kAgain = 2, kMetOnTheRoad = 3;

// A keeper standing at a positive z counts as met on the road. Without a manager or a keeper, the
// visit is an ordinary first one.
int EntryOfVisit() {
    Ref<Object> keeper = NPCManager::instance ? NPCManager::instance->roleNPC : nullptr;
    return keeper && keeper->Position().z > 0 ? kMetOnTheRoad : kFirstOfVisit;
}

// Also tells the player why nothing happens, so callers simply return on false.
bool HasRoom() {
    if (EquipmentManager::CanAddItem()) return true;
    SkillMsgUI::_instance->ShowSkill(LanguageManager::GetTextByKey(LanguageKey::背包空间不足));
    return false;
}

}  // namespace

ENGINE_COMPONENT(GiftPanel);

void GiftPanel::OnCreate() {
    BasePanel::OnCreate();
    button_Close->OnClick.Add(this, &GiftPanel::ClosePanel);
    button_Start->OnClick.Add(this, &GiftPanel::StartRoll);
    button_Free->OnClick.Add(this, &GiftPanel::FreeRoll);
    button_Free2->OnClick.Add(this, [this] {
        SoundManager::instance()->ClickButton();
        Roll();
    });
    button_CloseShowPanel->OnClick.Add(this, &GiftPanel::CLoseShowPanel);
    button_Shop->OnClick.Add(this, &GiftPanel::OpenShop);
    showPanel->Active(false);
    // This event reports videos of other placements too; the listener picks out its own.
    AdManager::_instance()->RewardVideoComplete.Add(this, &GiftPanel::RewardVideoComplete);
    AdManager::_instance()->RewardedLoadedEvent.Add(this, &GiftPanel::OfferVideo);
    SetInfo::OnCoinChanged.Add(this, &GiftPanel::ChangeCoin);
}

void GiftPanel::OnEnter() {
    BasePanel::OnEnter();
    UXMPlaycount = 1;
    // Comes first because ShowWhatCoinsAllow and Standing both read the price it computes.
    ShowPrice();
    ShowWhatCoinsAllow();
    OfferVideo();
    button_Free2->Owner().Active(SetInfo::FreeRole);
    // Called by hand to fill in the text, as the event speaks up only at a change.
    ChangeCoin(0, SetInfo::Coin_Count());
    StartRoutine(&GiftPanel::ShowTimer, 0.1f);

    const bool videos = !GameManager::InDeveloperMode();
    // In developer mode the button loses its video icon, the margins close the space, and no video
    // offer is reported.
    icon_video->Active(videos);
    rect_video->Margin(videos ? Margins{{86, 14}, {38, 0}} : Margins{{16, 14}, {16, 0}});
    if (videos) {
        AdjustManager::Send(AdJustEventEnum::_1_power_video_reward);
        AdManager::Report(UXMEventType::广告模块_广告按钮展示, VideoAdEnum::FREE_Roll);
    }
    UXMTool::UploadUXMEvent(UXMEventType::装备轮盘模块_装备轮盘展示, Standing(EntryOfVisit()));
}

void GiftPanel::OnResume() {
    BasePanel::OnResume();
    // While the wheel turns the start button is hidden, and a refresh then could bring the shop
    // button back over it.
    if (button_Start->Owner().Active()) ShowWhatCoinsAllow();
}

void GiftPanel::OnExit() {
    // A wheel still turning is brought to its end before the panel goes.
    Settle();
    BasePanel::OnExit();
    GameManager::shopPath = ShopPath::none;
    if (NPCManager::instance) NPCManager::instance->HideRoleNPC();
}

std::string GiftPanel::Standing(int entry) const {
    return UXMTool::Fields(entry, price, SetInfo::PlayerLevel() + 1, SetInfo::Coin_Count(), SetInfo::Coin_Free(),
                           SetInfo::Coin_Paied());
}

void GiftPanel::ChangeCoin(int64_t /*old*/, int64_t total) {
    text_Coin->Value(Number2StringUtils::FormatCurrency(total, 2));
}

void GiftPanel::ShowPrice() {
    // Doubles with each counted spin: 300 at a RollCount of 0, 600 at 1 and 2400 at 3.
    price = ToInt(std::pow(2.0f, float(SetInfo::RollCount())) * kFirstPrice);
    for (Ref<Text> text : {text_Price, text_Shop}) text->Value(fmt::format("c{}", price));
}

void GiftPanel::ShowWhatCoinsAllow() {
    // The two tests are opposites: with a price of 600, a balance of 600 enables the start button,
    // and 599 brings up the shop button instead.
    button_Start->Interactable(SetInfo::Coin_Count() >= price);
    button_Shop->Owner().Active(SetInfo::Coin_Count() < price);
}

// Needs both the free roll allowed by TimeManager and a loaded video. The result tells
// CLoseShowPanel whether an offer was really made.
bool GiftPanel::OfferVideo() {
    button_Free->Interactable(TimeManager::FreeRoll() && AdManager::_instance()->IsRewardedAdReady());
    return button_Free->Interactable();
}

Routine GiftPanel::ShowTimer(float seconds) {
    co_await RealSeconds(seconds);
    OfferVideo();
}

// Spins

void GiftPanel::StartRoll() {
    SoundManager::instance()->ClickButton();
    if (SetInfo::Coin_Count() < price || !HasRoom()) return;
    // Kept from before the payment, so that the differences afterwards show how the cost was
    // split. If 300 coins took 200 free and 100 paid ones, the report carries 200 and 100.
    const int64_t free = SetInfo::Coin_Free(), paid = SetInfo::Coin_Paied();
    UXMTool::UploadCommonChange(commonChiangedEnum::装备转盘_消耗, UXMTool::CoinKind(price), false, price);
    SetInfo::Cost_Coin(price);
    UXMTool::UploadUXMEvent(UXMEventType::装备轮盘模块_玩装备轮盘,
                            UXMTool::Fields(Standing(UXMPlaycount > 1 ? kAgain : kFirstOfVisit), 1, price,
                                            free - SetInfo::Coin_Free(), paid - SetInfo::Coin_Paied(), UXMPlaycount));
    // Raised after the report, so the first spin of a visit is sent as number 1. The price is
    // renewed later still, since the report must carry the one just paid.
    ++UXMPlaycount;
    SetInfo::RollCount.Add(1);
    ShowPrice();
    Spin();
}

void GiftPanel::FreeRoll() {
    SoundManager::instance()->ClickButton();
    if (!HasRoom()) return;
    // Only starts the video and checks the offer again a second later; the spin itself waits for
    // RewardVideoComplete.
    StartRoutine(&GiftPanel::ShowTimer, 1.0f);
    AdManager::_instance()->ShowRewardVideo(VideoAdEnum::FREE_Roll);
    AdjustManager::Send(AdJustEventEnum::_2_power_video_reward);
    AdManager::Report(UXMEventType::广告模块_点击播放按钮, VideoAdEnum::FREE_Roll);
}

void GiftPanel::RewardVideoComplete(VideoAdEnum placement) {
    // A video that ends while the panel is not active in the scene starts no spin.
    if (placement == VideoAdEnum::FREE_Roll && Owner().ActiveInScene()) Roll();
}

void GiftPanel::Roll() {
    Spin();
    UXMTool::UploadUXMEvent(
        UXMEventType::装备轮盘模块_玩装备轮盘,
        UXMTool::Fields(Standing(UXMPlaycount > 1 ? kAgain : EntryOfVisit()), 2, 0, 0, 0, UXMPlaycount));
    SetInfo::FreeRole = false;
    ++UXMPlaycount;
    // Free spins count as well, so they raise the price that the next ShowPrice works out.
    SetInfo::RollCount.Add(1);
}

void GiftPanel::Spin() {
    Settle();  // A slow video may pay while the wheel already turns.
    luckyRoll->StartTurnWheel();
    // Granted with the payment, so that no moment holds the one without the other; the wheel only reveals it.
    const int prize = luckyRoll->Prize();
    EquipmentManager::ReportChange(equiCauseEnum::装备转盘_获得, true,
                                   [prize] { EquipmentManager::AddItem(prize, 1, 1); });
    // With these hidden, the player can neither leave by the close button nor start a second spin
    // while the wheel turns.
    for (Ref<Button> button : {button_Start, button_Close, button_Free, button_Free2, button_Shop})
        button->Owner().Active(false);
    // TaskTool listens to this and counts a step for a wheel task.
    OnRollStarted();
}

// The result

void GiftPanel::Settle() {
    luckyRoll->Finish();
}

void GiftPanel::RoleEnd(int id) {
    showPanel->Active(true);
    // The button grows from nothing to full size in 0.3 seconds.
    button_CloseShowPanel->Owner().Scale(0);
    TweenScale(button_CloseShowPanel->Owner(), 1, 0.3f).RealTime();
    ShowGift(id);
}

void GiftPanel::ShowGift(int id) {
    image_ShowBack->Show(id);
    text_ShowName->Value(ItemFrame::Definition(id).equName());
}

void GiftPanel::CLoseShowPanel() {
    showPanel->Active(false);
    SoundManager::instance()->ClickButton();
    // A late video may have started a new spin behind the shown prize. The buttons then stay
    // hidden until that spin's own result is closed.
    if (luckyRoll->Spinning()) return;
    luckyRoll->ResetRole();
    button_Close->Owner().Active(true);
    button_Free->Owner().Active(true);
    button_Free2->Owner().Active(SetInfo::FreeRole);
    // The offer is reported only if the video button can really be used.
    if (OfferVideo()) AdManager::Report(UXMEventType::广告模块_广告按钮展示, VideoAdEnum::FREE_Roll);
    UXMTool::UploadUXMEvent(UXMEventType::装备轮盘模块_装备轮盘展示,
                            Standing(UXMPlaycount > 1 ? kAgain : kFirstOfVisit));
}

void GiftPanel::ClosePanel() {
    CloseSelf();
    SoundManager::instance()->ClickButton();
}

void GiftPanel::OpenShop() {
    // Both are set before the push, so the shop finds them in place when it opens.
    GameManager::shopPath = ShopPath::装备转盘;
    GameManager::needCoin = true;
    UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
    SoundManager::instance()->ClickButton();
}

}  // namespace talvor
