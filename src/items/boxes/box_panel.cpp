/*
 * Sells and opens the equipment boxes. Gems, keys or a rewarded video lead to ShowBox, which takes
 * over the drawn item ids, sets the stage and grants the items, while ShowAnim shows them one
 * after another. equIds and granted_ describe the current opening, and GrantUpTo keeps them in
 * step so that each item is granted once, whichever step asks first. The offers' prices and
 * buttons come from UpdateButton, which runs on entering, on a change of gems and on closing the
 * stage.
 */
#include "items/boxes/box_panel.h"

#include "core/hud/skill_msg_ui.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/save/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/number2_string_utils.h"
#include "core/text/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "items/boxes/box_contents.h"
#include "items/boxes/box_equi_item.h"
#include "items/store/equipment_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/upload_tool.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

struct Terms {
    int price, items;
    commonChiangedEnum reason;
    AdJustEventEnum attribution;
};

// Indexed by Kind, so the rows must keep the order kSmall, kBig, kTen.
constexpr Terms kTerms[] = {
    {10, 1, commonChiangedEnum::神秘商人商店_普通_消耗, AdJustEventEnum::_2_power_diamond_10_reward},
    {60, 1, commonChiangedEnum::神秘商人商店_稀有_消耗, AdJustEventEnum::_2_power_diamond_50_reward},
    {300, 10, commonChiangedEnum::神秘商人商店_黄金_消耗, AdJustEventEnum::_2_power_diamond_300_reward},
};
constexpr int kTenBoxSurcharge = 100;  // For each one bought today.
constexpr int kBigBoxesToPurple = 10;
constexpr int kMostKeysAtOnce = 10;
constexpr float kRevealGap = 0.3f, kAdmireSeconds = 1.6f;

constexpr Saved<DateTime> LastTime{"BoxPanelTimePoint"};

void CountBigBox() {
    SetInfo::BoxPlusCount(SetInfo::BoxPlusCount() + 1);
}

}  // namespace

ENGINE_COMPONENT(BoxPanel);

void BoxPanel::OnEnter() {
    BasePanel::OnEnter();
    CheckTimer();
    showPanel->Active(false);
    // Called by hand to fill in the gems and the buttons. It follows CheckTimer because the ten
    // box's price depends on the count reset there.
    OnGemChanged(0, SetInfo::Gem_Count());
    visit_.Enter(ShopVisit::kBoxes);
}

void BoxPanel::OnFirstFrame() {
    button_Close->OnClick.Add(this, &BoxPanel::ClosePanel);
    button_CloseShowPanel->OnClick.Add(this, &BoxPanel::CloseShowPanel);
    button_BoxMin_Ad->OnClick.Add(this, &BoxPanel::ShowAdMin);
    button_BoxMin_Key->OnClick.Add(this, &BoxPanel::OpenMinbyKey);
    button_BoxPlus_Key->OnClick.Add(this, &BoxPanel::OpenPlusbyKey);
    offers[kSmall].buy->OnClick.Add(this, &BoxPanel::OpenMin);
    offers[kBig].buy->OnClick.Add(this, &BoxPanel::OpenPlus);
    offers[kTen].buy->OnClick.Add(this, &BoxPanel::OpenMax);
    for (const Offer& offer : offers) offer.shop->OnClick.Add(this, &BoxPanel::OpenShop);
    // These three events come from outside the panel and may arrive while it is hidden, so
    // RewardVideoComplete and UpdateKeyButton check ActiveInScene first.
    AdManager::_instance()->RewardVideoComplete.Add(this, &BoxPanel::RewardVideoComplete);
    SetInfo::OnGemChanged.Add(this, &BoxPanel::OnGemChanged);
    EquipmentManager::OnItemUpdate.Add(this, &BoxPanel::UpdateKeyButton);
}

void BoxPanel::OnExit() {
    // Whatever is not yet granted is granted here, so that leaving during the reveal loses
    // nothing.
    GrantUpTo(equIds.size());
    BasePanel::OnExit();
    visit_.Leave();
    GameManager::shopPath = ShopPath::none;
}

// The offers

void BoxPanel::CheckTimer() {
    const DateTime today = Clock::Now().Date();
    // An unset date means there is no earlier visit to compare with. On a new day the count of ten
    // boxes starts again, and with it their surcharge.
    if (LastTime() != DateTime() && LastTime() != today) SetInfo::ShopBoxCount(0);
    LastTime(today);
}

int BoxPanel::Price(Kind kind) {
    // With two ten boxes bought today, the next costs 300 + 100 * 2 = 500.
    return kTerms[kind].price + (kind == kTen ? kTenBoxSurcharge * SetInfo::ShopBoxCount() : 0);
}

void BoxPanel::OnGemChanged(int64_t /*old*/, int64_t curry) {
    text_Gem->Value(Number2StringUtils::FormatCurrency(curry, 2));
    UpdateButton();
}

void BoxPanel::UpdateButton() {
    button_BoxMin_Ad->Owner().Active(false);
    for (Ref<Text> price : {price_Max0, price_Max1}) price->Value(fmt::format("g{}", Price(kTen)));
    for (Kind kind : {kSmall, kBig, kTen}) {
        const bool affordable = SetInfo::Gem_Count() >= Price(kind);
        offers[kind].buy->Interactable(affordable);
        offers[kind].shop->Owner().Active(!affordable);
    }
    std::vector<std::string> pieces = Split(LanguageManager::GetTextByKey(LanguageKey::游戏界面_25), '&');
    // The number stands between two parts of the text; a translation without '&' gets an empty
    // second part. With 3 big boxes counted the number is 7.
    pieces.resize(2);
    text_Plus_Time->Value(fmt::format("{}<color=#45F2FF> {} </color>{}", pieces[0],
                                      kBigBoxesToPurple - SetInfo::BoxPlusCount(), pieces[1]));
    ChangeKey();
}

void BoxPanel::ChangeKey() {
    // The keys that chests and the flight give open boxes here: each kind's button shows while one is held.
    const auto show = [](Button& button, Text& count, int id) {
        const int held = EquipmentManager::GetMatSize(id);
        button.Owner().Active(held > 0);
        count.Value(fmt::format("x{}", held));
    };
    show(*button_BoxMin_Key, *text_MinKeys, item_id::kSmallKey);
    show(*button_BoxPlus_Key, *text_PlusKeys, item_id::kBigKey);
}

void BoxPanel::UpdateKeyButton(const std::string& /*iconName*/, int /*qu*/) {
    if (Owner().ActiveInScene()) ChangeKey();
}

// Ways to open a box

bool BoxPanel::HasRoomFor(int items) {
    // The click is played here for each way that asks for room, so those callers do not play it
    // themselves.
    SoundManager::instance()->ClickButton();
    if (EquipmentManager::EmptyCount() >= items) return true;
    SkillMsgUI::_instance->ShowSkill(LanguageManager::GetTextByKey(LanguageKey::背包空间不足));
    return false;
}

void BoxPanel::Buy(Kind kind) {
    ++visit_.buy_Count;
    if (!HasRoomFor(kTerms[kind].items)) return;
    // Read before ShopBoxCount goes up below, so that a ten box is charged and reported at the
    // price without its own surcharge.
    const int price = Price(kind);
    const UXMTool::Resource paidWith = UXMTool::GemKind(price);
    visit_.SpendGems(price);
    UXMTool::UploadCommonChange(kTerms[kind].reason, paidWith, false, price);
    // GetrandomID reads this count, so it has to change before ShowPanel draws the item.
    if (kind == kBig) CountBigBox();
    ShowPanel(kind);
    if (kind == kTen) SetInfo::ShopBoxCount(SetInfo::ShopBoxCount() + 1);
    AdjustManager::Send(kTerms[kind].attribution);
}

void BoxPanel::OpenMinbyKey() {
    if (HasRoomFor(1)) multipleKey();
}

void BoxPanel::multipleKey() {
    // Opens as many boxes as the keys, the limit and the empty places allow: 14 keys and 6 places
    // open 6.
    const int count =
        std::min({EquipmentManager::GetMatSize(item_id::kSmallKey), kMostKeysAtOnce, EquipmentManager::EmptyCount()});
    if (count <= 0) return;
    EquipmentManager::MinusItem(item_id::kSmallKey, count);
    std::vector<int> items(count);
    std::ranges::generate(items, box_contents::Small);
    visit_.buy_Count += count;
    visit_.buy_Success += count;
    ShowBox(kSmall, std::move(items), false);
    UXMTool::UploadCommonChange(kTerms[kSmall].reason, UXMTool::kKeys, false, count);
}

void BoxPanel::OpenPlusbyKey() {
    ++visit_.buy_Count;
    if (!HasRoomFor(1) || EquipmentManager::GetMatSize(item_id::kBigKey) < 1) return;
    EquipmentManager::MinusItem(item_id::kBigKey, 1);
    CountBigBox();
    ShowPanel(kBig);
    UXMTool::UploadCommonChange(kTerms[kBig].reason, UXMTool::kBigKey, false, 1);
}

// Only asks for the video; the box itself is opened by RewardVideoComplete.
void BoxPanel::ShowAdMin() {
    ++visit_.buy_Count;
    UXMTool::UploadUXMEvent(UXMEventType::广告模块_点击播放按钮, UXMTool::Fields(10, UXMTool::CurrentRoom(), 1));
    if (!HasRoomFor(1)) return;
    TimeManager::ResetFreeBox_0();
    AdManager::_instance()->ShowRewardVideo(VideoAdEnum::FREE_BOX_Min);
}

void BoxPanel::ShowAdPlus() {
    if (!HasRoomFor(1)) return;
    TimeManager::ResetFreeBox_1();
    CountBigBox();
    AdManager::_instance()->ShowRewardVideo(VideoAdEnum::FREE_BOX_Plus);
}

void BoxPanel::RewardVideoComplete(VideoAdEnum placement) {
    const bool big = placement == VideoAdEnum::FREE_BOX_Plus;
    if (!Owner().ActiveInScene() || (!big && placement != VideoAdEnum::FREE_BOX_Min)) return;
    ShowPanel(big ? kBig : kSmall);
    UploadTool::UploadEvent(big ? UploadType::video_box_2_s : UploadType::video_box_1_s);
}

// The opening

std::vector<int> BoxPanel::GetrandomID(Kind kind) {
    if (kind == kTen) return box_contents::Ten();
    // The sure purple comes when the count reads 0 after this box has been counted.
    return {kind == kBig ? box_contents::Big(SetInfo::BoxPlusCount() == 0) : box_contents::Small()};
}

void BoxPanel::ShowPanel(Kind kind) {
    ShowBox(kind, GetrandomID(kind), kind != kTen);
    ++visit_.buy_Success;
}

void BoxPanel::ShowBox(Kind kind, std::vector<int> items, bool asSingle) {
    // Finishes the previous opening first: its remaining items are granted while equIds still
    // holds them, and its reveal is stopped before it could index into the new list.
    GrantUpTo(equIds.size());
    StopRoutine(&BoxPanel::ShowAnim);
    equIds = std::move(items);
    granted_ = 0;
    boxIndex = kind;
    single = asSingle;

    image_Box_Closed->sprite = offers[kind].closed;
    image_Box_Opend->sprite = offers[kind].opened;
    image_Box_Up->sprite = offers[kind].lid;
    // The last digit of the last item's id picks the light's colour, so the list must not be
    // empty.
    image_Light->color = colors.at(equIds.back() % 10);
    // Keys open several small boxes at once, which lie on the ten-box's stage under their own name.
    title_Several->key = NamedKey(kind == kTen ? "Box_Ten" : "Box_Small");
    title_Several->ChangeLabel();
    for (Ref<BoxEquiItem> cell : boxEquiItems) cell->Hide();
    for (Ref<Object> hidden : {singlePanel, multiplePanel, box}) hidden->Active(false);
    button_CloseShowPanel->Owner().Active(false);
    box->Active(true);
    showPanel->Active(true);
    OpenBoxEvent();
    SoundManager::instance()->PlaySound(clip_Open);
    // Granted with the payment, so that no moment holds the one without the other; the opening only reveals them.
    GrantUpTo(equIds.size());
}

std::vector<Vec3> BoxPanel::PiecePlaces(size_t count) const {
    // The stage's cells stand in rows. Fewer pieces than cells fill the rows from the top, each row's pieces keep its
    // middle, and the rows they fill keep the stage's.
    std::vector<std::vector<Vec3>> rows;
    // Uses Home and not the present position, because an earlier opening may have moved the cells.
    // A height differing by more than 1 starts a new row, so the cells must be listed row by row.
    for (const Ref<BoxEquiItem>& cell : boxEquiItems) {
        const Vec3 home = cell->Home();
        if (rows.empty() || std::abs(rows.back().front().y - home.y) > 1) rows.emplace_back();
        rows.back().push_back(home);
    }
    const auto middle = [](const std::vector<Vec3>& points) {
        Vec3 sum{};
        for (const Vec3& point : points) sum = sum + point;
        return sum * (1.0f / float(points.size()));
    };
    std::vector<Vec3> all;
    for (const auto& row : rows) all.insert(all.end(), row.begin(), row.end());
    std::vector<std::vector<Vec3>> used;
    // On two rows of five, seven pieces take five places and then two.
    for (size_t left = count, r = 0; left > 0 && r < rows.size(); ++r) {
        const size_t take = std::min(left, rows[r].size());
        used.emplace_back(rows[r].begin(), rows[r].begin() + ptrdiff_t(take));
        left -= take;
    }
    std::vector<Vec3> filled;
    for (const auto& row : used) filled.insert(filled.end(), row.begin(), row.end());
    if (filled.empty()) return filled;
    // Each piece weighs the same: with those rows at heights 100 and -100, the seven average 300 /
    // 7, about 43, so all move down by 43 to centre on 0.
    const float down = middle(all).y - middle(filled).y;
    std::vector<Vec3> places;
    for (size_t r = 0; r < used.size(); ++r) {
        // With cells from -200 to 200, 100 apart, the two in the second row have their middle at
        // -150 and move right by 150, to -50 and 50.
        const float across = middle(rows[r]).x - middle(used[r]).x;
        for (const Vec3& point : used[r]) places.push_back(point + Vec3(across, down, 0));
    }
    return places;
}

Routine BoxPanel::ShowAnim() {
    const Vec3 flyPos = box->Child(0).Position();
    (single ? singlePanel : multiplePanel)->Active(true);
    // A single item flies to its own place and needs no list. Otherwise the stage needs at least
    // as many cells as there are items, or at() throws.
    const std::vector<Vec3> places = single ? std::vector<Vec3>{} : PiecePlaces(equIds.size());
    for (size_t i = 0; i < equIds.size(); ++i) {
        if (single)
            singleItem->Show(equIds[i], flyPos);
        else
            boxEquiItems.at(i)->Show(equIds[i], flyPos, places.at(i));
        SoundManager::instance()->PlaySound(clip_Get);
        // Items that ShowBox has granted are passed over, as granted_ already counts them.
        GrantUpTo(i + 1);
        // The wait also follows the last piece: ten take 3 seconds, and the box goes 1.6 seconds
        // later.
        if (!single) co_await RealSeconds(kRevealGap);
    }
    co_await RealSeconds(kAdmireSeconds);
    box->Active(false);
    Object& close = button_CloseShowPanel->Owner();
    close.Active(true);
    close.Scale(0);
    TweenScale(close, 1, 0.3f).RealTime();
}

void BoxPanel::GrantUpTo(size_t count) {
    // A repeated call, or one without items, ends here and adds nothing.
    if (granted_ >= count) return;
    // SetUIStart and SetUIEnd enclose the whole opening even when it is granted in several calls,
    // so the report is sent once, after the last item.
    if (granted_ == 0) EquipmentManager::SetUIStart();
    while (granted_ < count) EquipmentManager::AddItem(equIds[granted_++], 1, 1);
    if (granted_ < equIds.size()) return;
    EquipmentManager::SetUIEnd();
    using enum equiCauseEnum;
    UXMTool::UploadEquipmentChange(!single              ? 神秘商人商店_黄金_获得
                                   : boxIndex == kSmall ? 神秘商人商店_普通_获得
                                                        : 神秘商人商店_稀有_获得,
                                   true, EquipmentManager::changed_ui.ToStringArray(),
                                   EquipmentManager::old_ui.ToStringArray(),
                                   EquipmentManager::currend_ui.ToStringArray(), 0);
}

void BoxPanel::CloseShowPanel() {
    showPanel->Active(false);
    // A ten box is added to the day's count only after its gems are spent, so its next price, 400
    // after the first, needs this refresh.
    UpdateButton();
    SoundManager::instance()->ClickButton();
}

void BoxPanel::OpenShop() {
    // Set before the push, so that it is in place when the shop opens; OnExit sets it back to
    // none.
    GameManager::shopPath = ShopPath::神秘商人商店;
    GameManager::needCoin = false;
    UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
    SoundManager::instance()->ClickButton();
}

void BoxPanel::ClosePanel() {
    CloseSelf();
    SoundManager::instance()->ClickButton();
}

}  // namespace talvor
