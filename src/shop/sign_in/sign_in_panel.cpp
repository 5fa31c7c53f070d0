/*
 * Shows the sign-in days and pays out their gifts. A press leads through GetGift, where a dialog
 * offers to double the gift for a video if an ad is loaded, and Claim finally grants it. A missed
 * day needs a video before it can be claimed. Items share the one callback slot of their
 * SignInPanel, which runs when the DOUBLE_SIGNIN video completes.
 */
#include "shop/sign_in/sign_in_panel.h"

#include "core/panels/dialog_panel.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

void ReportClaim(int day, const std::string& what, int count) {
    // The service's text of a claim ends in a field that is always 0.
    UXMTool::CallAndroid(UXMEventType::签到, UXMTool::Fields(day, what, count, 0));
}

void Grant(const DailData& row, int times) {
    constexpr auto kReason = commonChiangedEnum::签到奖励_获得;
    // Items are tested first, because their rows also carry a coin value of 1 that must not be
    // paid as money.
    if (row.equipID) {
        const int id = row.equipID != item_id::kAnyWeapon
                           ? row.equipID
                           : item_id::kWeapons + 100 * Random::Range(0, 3) + int(EquipmentQuality::黑);
        Log("获取装备：{}", id);
        EquipmentManager::ReportChange(equiCauseEnum::签到奖励_获得, true, [&] {
            for (int i = 0; i < times; ++i) EquipmentManager::AddItem(id, 1, 1);
        });
        ReportClaim(row.day, ItemFrame::Definition(id).name.at(LanguageManager::kSimplifiedChinese), 1);
    } else if (const int coins = row.coin * times; coins > 0) {
        SetInfo::Coin_Free(SetInfo::Coin_Free() + coins);
        ReportClaim(row.day, "金币", coins);
        UXMTool::UploadCommonChange(kReason, UXMTool::kFreeCoins, true, coins);
    } else {
        const int gems = row.gem * times;
        // Saturates, so a large balance stops at its limit instead of wrapping round.
        SetInfo::Gem_Free(SaturatingAdd(SetInfo::Gem_Free(), gems));
        ReportClaim(row.day, "钻石", gems);
        UXMTool::UploadCommonChange(kReason, UXMTool::kFreeGems, true, gems);
    }
}

}  // namespace

ENGINE_COMPONENT(SignInPanel);
ENGINE_COMPONENT(DailyItem);

void SignInPanel::OnCreate() {
    BasePanel::OnCreate();
    button_Close->OnClick.Add(this, &SignInPanel::CloseSelf);
    AdManager::_instance()->RewardVideoComplete.Add(this, [this](VideoAdEnum placement) {
        // The slot is emptied before the callback runs, so it fires once and may itself store a
        // new request without losing it.
        if (placement == VideoAdEnum::DOUBLE_SIGNIN && Owner().ActiveInScene() && doubleCallback)
            std::exchange(doubleCallback, {})();
    });
}

void SignInPanel::RequestVideo(std::function<void()> action) {
    // Stored before the video starts, so that it is in place whenever completion arrives. A newer
    // request replaces one still waiting.
    doubleCallback = std::move(action);
    AdManager::_instance()->ShowRewardVideo(VideoAdEnum::DOUBLE_SIGNIN);
}

Asset<Sprite> SignInPanel::GetSprites(int coin, int gem) const {
    // 1000 coins pick sprite 0 and 50,000 pick sprite 1; with no coins, 183 gems pick sprite 2.
    return sprites[coin > 0 ? coin > 10'000 : 2 + (gem > 3500)];
}

void DailyItem::OnCreate() {
    parent = Owner().GetInParents<SignInPanel>();
    button_Claim->OnClick.Add(this, &DailyItem::GetGift);
    button_Claim_Video->OnClick.Add(this, &DailyItem::GetGift_Video);
    SetData(SignInManager::GetDail(index));
}

void DailyItem::SetData(const DailData& row) {
    row_ = row;
    ShowReward();
    // Coming days count as open too: their button is visible but disabled, since canGet holds only
    // for a claimable day.
    const bool open = !row.gived && !row.miss;
    text_Day->Value(LanguageManager::GetTextByKey(LanguageKey::星期一, index));
    button_Claim->Interactable(row.canGet);
    button_Claim->Owner().Active(open);
    button_Claim_Video->Owner().Active(row.miss);
    imageBack->color = open ? netItem_Color : kWhite;
    image_Bingo->Active(row.gived);
}

void DailyItem::ShowReward() {
    image_Icon->Owner().Active(!row_.equipID);
    frame->Owner().Active(row_.equipID);
    // This id stands for a weapon not drawn yet, so it gets a general picture and name instead of
    // a definition.
    if (row_.equipID == item_id::kAnyWeapon) {
        frame->Clear();
        frame->frame->sprite = ItemFrame::FrameOf(EquipmentQuality::黑);
        frame->icon->sprite = Load<Sprite>("Bag/Any");
        text_Coin->Value(NamedText("SignIn_AnyWeapon"));
    } else if (row_.equipID) {
        frame->Show(row_.equipID);
        text_Coin->Value(ItemFrame::Definition(row_.equipID).equName());
    } else {
        image_Icon->sprite = parent->GetSprites(row_.coin, row_.gem);
        text_Coin->Value(N0(row_.coin > 0 ? row_.coin : row_.gem));
    }
}

void DailyItem::GetGift() {
    // Without a loaded ad there is nothing to offer for doubling, so the single gift is given at
    // once.
    if (!AdManager::_instance()->IsRewardedAdReady()) return claimDef();
    auto text = [](LanguageKey key) { return LanguageManager::GetTextByKey(key); };
    auto answered = [self = Ref<DailyItem>(this)](bool doubled) {
        // The answer may come after the item is gone, so the reference is tested first.
        if (!self) return;
        if (doubled)
            self->parent->RequestVideo([self] { self->claimDouble(); });
        else
            self->claimDef();
    };
    using enum LanguageKey;
    DialogPanel::_instance()->Show(text(签到_标题), text(签到_描述), text(签到_确认), text(签到_取消), answered, false,
                                   true);
}

void DailyItem::GetGift_Video() {
    parent->RequestVideo([this] { MissEnd(); });
}

void DailyItem::MissEnd() {
    // Only the item's own copy changes; the manager's row still says missed until the gift is
    // claimed.
    row_.miss = false;
    row_.canGet = true;
    SetData(row_);
    GetGift();
}

void DailyItem::Claim(int times) {
    // Asks the manager and not row_, so a repeated call grants nothing more.
    if (SignInManager::GetDail(index).gived) return;
    SoundManager::instance()->AddCoin();
    Grant(row_, times);
    SignInPanel::Goted(index);
    // Reads the manager's row again, so the claim has to be recorded before this.
    SetData(SignInManager::GetDail(index));
    image_Bingo->Scale(2);
    TweenScale(image_Bingo, 1, 0.3f).With(Ease::OutBack).RealTime();
}

}  // namespace talvor
