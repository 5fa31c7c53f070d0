/*
 * Runs the claim of the chest that ChestManager holds as current. OnEnter draws its loot and deals
 * it out as cards; a click on a card claims it straight away or, when VIP or a ready video could
 * pay, opens a second view with the plain and the improved reward. Paid buttons go through Pay to
 * RunPaid, directly or once the video completes, and each way of taking a reward ends in Claim.
 * Claim sets claimed_, which turns away further picks, payments and claims while GetAnim closes
 * the panel.
 */
#include "items/chests/chest_panel.h"

#include "combat/hero/player_controller.h"
#include "combat/loot/drop_box.h"
#include "combat/loot/drop_item.h"
#include "combat/spawning/enemy_manager.h"
#include "core/hud/skill_msg_ui.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/save/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/number2_string_utils.h"
#include "engine/ui/ui.h"
#include "items/chests/chest_items.h"
#include "items/chests/chest_manager.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/analytics/upload_tool.h"

namespace talvor {
namespace {

constexpr int kLeastOfferedLevel = 3, kMostOfferedLevel = 7;
constexpr float kDropSpread = 3;
constexpr float kClosingSeconds = 0.1f, kDealGap = 0.09f;

bool CanPay() {
    return SetInfo::Shop_VIP() || AdManager::_instance()->IsRewardedAdReady();
}

std::string Amount(int count) {
    return Number2StringUtils::FormatCurrency(count, 2);
}

// Keys and eggs are counted singly.
std::string OfferedAmount(Loot reward) {
    // The inner parentheses keep the choice of prefix apart from the amount; without them the
    // amount would be added to the empty string alone and keys would show a bare "x".
    return (reward.id == item_id::kSmallKey || reward.id >= item_id::kEggs ? "x" : "") + Amount(reward.count);
}

std::string QualityNote(int id) {
    return "(" + LanguageManager::GetTextByKey(LanguageKey::装备品质_0, int(RewardQuality(id))) + ")";
}

// Compares by type over all worn slots, so for a kind with two slots one good piece is enough.
// Pets never count as worn, so a picked pet is offered at a higher level.
bool WearsAsGood(const Equipment& item) {
    if (item.equipmentType == EquipmentType::宠物) return false;
    for (int slot = 0; slot < slot::kCount; ++slot) {
        const OwnedItem& worn = EquipmentManager::equipmentInClothing.at(slot);
        if (EquipmentManager::tp.at(slot) == item.equipmentType && worn && worn->quality >= item.quality) return true;
    }
    return false;
}

}  // namespace

ENGINE_COMPONENT(ChestPanel);

void ChestPanel::OnEnter() {
    BasePanel::OnEnter();
    const Ref<DropBox> chest = ChestManager::_instance->current;
    boss_ = chest && chest->isboss;
    UploadTool::UploadEvent(boss_ ? UploadType::video_boss_box_s : UploadType::video_enemy_box_s);

    for (Ref<Button> paid : {button_Video_All, button_Video_Ref, button_Video_Double}) paid->Owner().Active(CanPay());
    text_Title->Value(LanguageManager::GetTextByKey(LanguageKey::游戏界面_29));
    if (boss_) image_Chest->sprite = bossChest;
    basePanel->Active(true);
    doublePanel->Active(false);
    // False asks for the first roll and RefFunc passes true for a new one. ShowItem reads equIds,
    // so the list has to be filled before it.
    equIds = ChestManager::_instance->GetItemFormBox(false);
    ShowItem();
    ShowOdds();
    ShowVipState();
    // The VIP offer appears just when a video is ready and the player lacks VIP.
    button_Vip->Owner().Parent()->Active(CanPay() && !SetInfo::Shop_VIP());
    ChestManager::_instance->Open();
}

void ChestPanel::OnFirstFrame() {
    AdManager::_instance()->RewardVideoComplete.Add(this, &ChestPanel::RewardVideoComplete);
    button_Video_All->OnClick.Add(this, [this] { Pay(VideoAdEnum::BOSS_Box_All); });
    button_Video_Ref->OnClick.Add(this, [this] { Pay(VideoAdEnum::BOSS_Box_Ref); });
    button_Video_Double->OnClick.Add(this, [this] { Pay(VideoAdEnum::BOSS_Box_Double); });
    button_Clam->OnClick.Add(this, &ChestPanel::ClamBox);
    button_Canel->OnClick.Add(this, &ChestPanel::Canle);
    button_Vip->OnClick.Add(this, &ChestPanel::ShowVipPanel);
    // Each card keeps its own position, which ItemClicked uses as an index into equIds.
    for (int i = 0; i < std::ssize(boxEquiItems); ++i)
        boxEquiItems[i]->AddEvent(i, [this](int index) { ItemClicked(index); });
}

void ChestPanel::OnResume() {
    BasePanel::OnResume();
    ShowVipState();
}

void ChestPanel::OnExit() {
    BasePanel::OnExit();
    // Open reaches the chest through current, so it has to run before current is cleared. Clearing
    // it lets ChestManager accept the next chest.
    ChestManager::_instance->Open();
    ChestManager::_instance->current = nullptr;
}

void ChestPanel::ShowItem() {
    for (size_t i = 0; i < boxEquiItems.size(); ++i) {
        ChestItems& card = *boxEquiItems[i];
        if (i >= equIds.size()) {
            card.Hide();
            continue;
        }
        const auto [id, count] = equIds[i];
        // A small key always reads "x1"; other rewards get a caption from a count of 2 up.
        const std::string size = id == item_id::kSmallKey ? "x1" : count < 2 ? "" : Amount(count);
        card.Show(id, size, item_id::IsEquipment(id) ? QualityNote(id) : "");
        // The cards follow one another: the first starts at 0 seconds, the second at 0.09 and the
        // third at 0.18.
        card.Deal(float(i) * kDealGap);
    }
}

void ChestPanel::ShowOdds() {
    const std::vector<int>& percent = EnemyManager::dropmsg.ForRoom(GameManager::instance->currentRoom()).percent;
    // The table holds hundredths of a percent, so 250 is shown as 2.5 percent. It needs an entry
    // for each odds text, because at() throws past the end.
    for (size_t i = 0; i < odds.size(); ++i) odds[i]->Value(F2(percent.at(i) * 0.01) + "%");
}

void ChestPanel::ShowVipState() {
    // The flag serves as the index: 0 without VIP, 1 with it.
    for (Ref<Image> icon : video_Icons) icon->sprite = video_Sprites.at(SetInfo::Shop_VIP());
}

void ChestPanel::ItemClicked(int index) {
    if (claimed_) return;
    // Set before anything else because both ClamBox and ShowOffer read it.
    currentindex = index;
    for (Ref<ChestItems> card : boxEquiItems) card->ChangeStatus(false);
    basePanel->Active(false);
    if (!CanPay()) return ClamBox();

    const Loot picked = equIds.at(index);
    const bool equipment = item_id::IsEquipment(picked.id);
    // For equipment the count field carries a level, not a number of pieces. Other rewards are
    // doubled, 5 becoming 10, and a huge count stops at the limit instead of overflowing.
    doubleItem = {picked.id, equipment ? Random::Range(kLeastOfferedLevel, kMostOfferedLevel + 1)
                                       : SaturatingMul(picked.count, 2)};
    // When this is true the level rolled above goes unused: the offer becomes two pieces at level
    // 1.
    doubleEquip = equipment && WearsAsGood(ItemFrame::Definition(picked.id));
    doublePanel->Active(true);
    button_Video_Double->Owner().Active(true);
    ShowOffer();
    SoundManager::instance()->ClickButton();
}

void ChestPanel::ShowOffer() {
    const Loot picked = equIds.at(currentindex);
    const int id = picked.id;
    const auto [plain, offer] = boxEquiItems2;
    // Three cases follow: equipment at a higher level, two equal pieces, or a larger count of
    // something else.
    const bool higherLevel = item_id::IsEquipment(id) && !doubleEquip;
    text_double->Value(LanguageManager::GetTextByKey(higherLevel ? LanguageKey::宝箱标题4 : LanguageKey::宝箱标题3));

    if (higherLevel) {
        const Attribute main = EquipmentManager::GetAttributeByID(ItemFrame::Definition(id).attributes.at(0)).value();
        const std::string& name = LanguageManager::GetTextByKey(LanguageKey(main.nameID));
        // The product is cut to a whole number before the level is applied. With a value of 20, a
        // percent of 0.5 and level 3 it is 10, and 10 times 4 shows 40.
        const int raised = SaturatingMul(ToInt(main.value * main.percent), doubleItem.count + 1);
        plain->Show(id, ItemFrame::LevelText(1),
                    fmt::format("{}\r\n{}:{}", QualityNote(id), name, FormatGeneral(main.value)));
        offer->Show(id, ItemFrame::LevelText(doubleItem.count),
                    fmt::format("{}\r\n<color=#45CF5B>{}:{}</color>", QualityNote(id), name, raised));
    } else if (doubleEquip) {
        plain->Show(id, "x1", QualityNote(id));
        offer->Show(id, "x2", QualityNote(id));
    } else {
        plain->Show(id, OfferedAmount(picked), "");
        offer->Show(id, OfferedAmount(doubleItem), "");
    }
    offer->Deal(kDealGap);
}

void ChestPanel::Pay(VideoAdEnum placement) {
    if (claimed_) return;
    SoundManager::instance()->ClickButton();
    if (SetInfo::Shop_VIP()) {
        RunPaid(placement);
    } else if (AdManager::_instance()->IsRewardedAdReady()) {
        // Nothing is granted here; the reward waits for RewardVideoComplete.
        AdManager::_instance()->ShowRewardVideo(placement);
    } else {
        SkillMsgUI::_instance->ShowSkill("The AD wasn't ready");
    }
}

void ChestPanel::RewardVideoComplete(VideoAdEnum obj) {
    // The ad event also fires for videos started elsewhere. The activity check and the placement
    // test in RunPaid keep those from paying out or being reported here.
    if (Owner().Active() && RunPaid(obj)) UploadTool::UploadEvent(UploadType::video_boss_box_c);
}

bool ChestPanel::RunPaid(VideoAdEnum placement) {
    if (placement == VideoAdEnum::BOSS_Box_All)
        GetAllItems();
    else if (placement == VideoAdEnum::BOSS_Box_Ref)
        RefFunc();
    else if (placement == VideoAdEnum::BOSS_Box_Double)
        ClamDouble();
    else
        return false;
    return true;
}

void ChestPanel::RefFunc() {
    if (claimed_) return;
    equIds = ChestManager::_instance->GetItemFormBox(true);
    // The old pick means nothing in the new list, so the index returns to the first entry, which
    // is valid in any list that is not empty.
    currentindex = 0;
    ShowItem();
}

void ChestPanel::ClamBox() {
    if (claimed_) return;
    SetInfo::FreeDropBox(false);
    SoundManager::instance()->ClickButton();
    Claim({equIds.at(currentindex)});
}

void ChestPanel::GetAllItems() {
    Claim(equIds);
}

void ChestPanel::ClamDouble() {
    // The round brackets build a list of two entries, {id, 1} twice, so that Claim looks for room
    // for each piece separately. The other case is one entry with the raised level or count.
    Claim(doubleEquip ? LootList(2, {doubleItem.id, 1}) : LootList{doubleItem}, false);
}

void ChestPanel::Claim(const LootList& rewards, bool eggsNeedRoom) {
    // The first caller wins and later ones leave without paying, whichever button or video they
    // came from.
    if (std::exchange(claimed_, true)) return;
    button_Video_All->Owner().Active(false);
    button_Clam->Owner().Active(false);
    for (const auto [id, count] : rewards) {
        const bool needsRoom = item_id::IsEquipment(id) || (eggsNeedRoom && id >= item_id::kEggs);
        // Asked anew for each reward, since the one before may have taken the last place. What
        // finds no room falls near the hero instead.
        if (needsRoom && !EquipmentManager::CanAddItem())
            DropEquipment(id, count, PlayerController::_instance->Position(), kDropSpread);
        else
            EquipmentManager::AddReward(id, count);
        SoundManager::instance()->PlaySound(clip_Get);
    }
    StartRoutine(&ChestPanel::GetAnim);
}

Routine ChestPanel::GetAnim() {
    SetInfo::BoxOpenCount.Add(1);
    // Only ordinary chests restart this timer; a boss chest leaves it alone.
    if (!boss_) TimeManager::ResetEnemyDropBox();
    co_await Seconds(kClosingSeconds);
    CloseSelf();
}

void ChestPanel::ShowVipPanel() {
    if (claimed_) return;
    button_Vip->Owner().Parent()->Active(false);
    SoundManager::instance()->ClickButton();
    GameManager::instance->ShowPage(0);
}

void ChestPanel::Canle() {
    CloseSelf();
    SoundManager::instance()->ClickButton();
}

}  // namespace talvor
