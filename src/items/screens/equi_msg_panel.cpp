/*
 * Shows one worn or bag item with its attributes, skill and upgrade cost, and carries out wearing,
 * taking off, upgrading and resetting it. The choice arrives through EquPanel's statics; from then
 * on id and type say where the item lies, and temp holds it for the handlers. ShowEquipmentItem
 * refreshes these together with fullCoins and fullMats, on which UpdateItem relies, so it runs
 * again after an upgrade and when the panel resumes. Wearing may detour through a left or right
 * choice, during which the body is hidden.
 */
#include "items/screens/equi_msg_panel.h"

#include "core/hud/skill_msg_ui.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/number2_string_utils.h"
#include "core/text/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "items/screens/burst.h"
#include "items/screens/chose_l_or_r.h"
#include "items/screens/equ_panel.h"
#include "items/screens/equipment_item.h"
#include "items/screens/item_rows.h"
#include "items/skills/skill_message.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

using Store = EquipmentManager;

constexpr float kOpenSeconds = 0.15f;
constexpr Color kGateMet = Color::Hex(0x5BE06B), kGateUnmet = Color::Hex(0xFF6A5E), kLockedTint = Color::Hex(0x808080);

const std::string& QualityName(EquipmentQuality quality) {
    return LanguageManager::GetTextByKey(LanguageKey::装备品质_0, int(quality));
}

// The store counts wear levels from 0, the player from 1: a stored 29 is shown as 30.
std::string GateText(const Equipment& item) {
    return fmt::format("{}：{}", LanguageManager::GetTextByKey(LanguageKey::属性_27), Store::GetWearLevel(item) + 1);
}

// Two types get a plus sign before the value: "5" reads "Name: +5" for them and "Name: 5" for the
// rest. Without value text the name stands alone.
std::string NameAndValue(const Attribute& attribute) {
    const std::string value = AttributeValueText(attribute);
    const bool added = attribute.type == AttributeType::水晶剑气 || attribute.type == AttributeType::恶魔斩击;
    return AttributeName(attribute) + (value.empty() ? "" : added ? ": +" : ": ") + value;
}

// Gives the coloured gain or loss against a worn item: 12 on attack reads " (+12)", and -12 reads
// " (-12)" with the sign that the number brings along. The range tests follow the order of the
// enumerators, so a new one placed inside a range takes on its format. A difference of 0 or a type
// outside the branches gives an empty text.
std::string DifferenceText(AttributeType type, float difference) {
    using enum AttributeType;
    if (type == 追踪敌人 || type == 生命越低伤害越高) return " ";
    std::string amount;
    if (type == 攻击力 || type == 血量 || type == 宠物攻击 || (type >= 远程伤害 && type <= 小怪伤害))
        amount = std::to_string(ToInt(difference));
    else if (type == 移动速度 || type == 吸血)
        amount = FormatGeneral(difference);
    else if (type >= 暴击 && type <= 装备强化)
        amount = F0(difference * 100) + "%";
    if (difference == 0 || amount.empty()) return "";
    return " " + (difference > 0 ? Colored(kGainColor, "(+" + amount + ")") : Colored(kLossColor, "(" + amount + ")"));
}

void ShowRows(AttributeList& list, const std::vector<Ref<AttributeItem>>& rows, const std::vector<Attribute>& values,
              const std::vector<int>& ids, float difference) {
    for (const Ref<AttributeItem>& row : rows) row->Init("", "");
    // Values and ids run in parallel, so there must be at least as many ids and rows as values, or
    // `at` throws. The same difference goes to every row of the list.
    for (size_t i = 0; i < values.size(); ++i) EquiMsgPanel::ShowMain(&values[i], ids.at(i), *rows.at(i), difference);
    list.Show(!values.empty());
}

}  // namespace

ENGINE_COMPONENT(EquiMsgPanel);

void EquiMsgPanel::OnCreate() {
    BasePanel::OnCreate();
    button_Equi->OnClick.Add(this, &EquiMsgPanel::EquipItem);
    button_Update->OnClick.Add(this, &EquiMsgPanel::UpdateItem);
    button_unEqui->OnClick.Add(this, &EquiMsgPanel::UnEquipment);
    button_Close->OnClick.Add(this, &EquiMsgPanel::ClosePanel);
    button_CloseSplite->OnClick.Add(this, &EquiMsgPanel::ClosePanel);
    button_Dele->OnClick.Add(this, &EquiMsgPanel::SplitEquipmet);
    button_back_0->OnClick.Add(this, &EquiMsgPanel::Click2BackLv);
    // EquipItem hides the body while a side is being chosen; cancelling has to bring it back.
    chosePanel->OnCancelled.Add(this, [this] { ShowBody(true); });
}

void EquiMsgPanel::OnEnter() {
    BasePanel::OnEnter();
    ShowEquipmentItem(EquPanel::equIndex, EquPanel::showType);
    // The handlers dereference temp without a check, so the panel closes at once if nothing has
    // been loaded.
    if (!temp) return CloseSelf();
    ShowBody(true);
    splite_Panel->Active(false);
    Content->Scale(0);
    TweenScale(Content, 1, kOpenSeconds).RealTime();
    equiGuide->Active(GameManager::instance && GameManager::instance->needGUide_Equipment);
}

void EquiMsgPanel::OnResume() {
    BasePanel::OnResume();
    ShowEquipmentItem(id, type);  // The shop may have sold what was lacking.
}

void EquiMsgPanel::OnExit() {
    BasePanel::OnExit();
    // UpdateItem sets this path on the way to the shop; clearing it here keeps it from outlasting
    // the panel.
    GameManager::shopPath = ShopPath::none;
}

void EquiMsgPanel::OnMessage(Message& message) {
    message.Handle("EquipItem", this, &EquiMsgPanel::EquipItem);
}

void EquiMsgPanel::ClosePanel() {
    CloseSelf();
    SoundManager::instance()->ClickButton();
}

void EquiMsgPanel::ShowBody(bool shown) {
    mPanel->Active(shown);
    backImage->Active(shown);
}

void EquiMsgPanel::ShowEquipmentItem(int index, BagItemType mtp) {
    // Place and kind are stored even if no item is found there; temp and the display then keep
    // their earlier content.
    id = index;
    type = mtp;
    if (const OwnedItem item = ItemAt(type, id); item && type != BagItemType::背包材料) ShowItem(item);
}

void EquiMsgPanel::ShowItem(const OwnedItem& equipment) {
    temp = equipment;
    const Equipment& item = *temp;
    icon->Show(item.id);
    Text_Level->Value(ItemFrame::LevelText(item.level));
    Text_Title->Value(item.equName());
    Text_Msg->Value(item.Describes());
    Text_Quality->Value(QualityName(item.quality));
    Text_Quality->color = colors.at(int(item.quality));

    matCoin->Value("c" + Number2StringUtils::FormatCurrency(Store::GetCoinCount(item), 2));
    // These two flags are a snapshot taken at display time. UpdateItem acts on them without asking
    // the store again, so they have to be renewed when coins or materials change.
    fullMats = matItem->ShowUpgradeCost(item);
    fullCoins = SetInfo::Coin_Count() >= Store::GetCoinCount(item);

    // A wear level of 0 means that there is no gate, and the label is hidden.
    const bool gated = Store::GetWearLevel(item) > 0;
    needLevel->Owner().Active(gated);
    needLevel->Value(gated ? GateText(item) : "");
    needLevel->color = Store::CanWear(item) ? kGateMet : kGateUnmet;

    // Materials were turned away in ShowEquipmentItem, so whatever is not in the bag is worn.
    const bool bag = type == BagItemType::背包装备;
    button_Equi->Owner().Active(bag);
    button_unEqui->Owner().Active(!bag);
    ShowEquipment(item, bag);
}

void EquiMsgPanel::ShowEquipment(const Equipment& equipment, bool bag) {
    // The slot stays at -1 for a worn item, or when ShowArraw sets no slot to compare with. The
    // difference is then 0, for which DifferenceText adds nothing.
    int slot = -1;
    if (bag) Store::ShowArraw(equipment, slot);
    const float difference = slot < 0 ? 0 : Store::GetAttributePoor(equipment, slot);
    ShowRows(*list_Main, attributes_Main, equipment.Attri, equipment.attributes, difference);
    ShowRows(*list_Addition, attributes_Addition, equipment.Addition, equipment.buffids, 0);
    ShowSkill(equipment);
    // Comes last, because the lists above show or hide themselves and so change the height.
    RebuildLayout(*Content);
}

void EquiMsgPanel::ShowMain(const Attribute* attribute, int attributID, AttributeItem& index, float value) {
    // If neither the item nor the table yields an attribute, the row stays blank as ShowRows left
    // it.
    if (const auto shown = OwnOrTableAttribute(attribute, attributID))
        index.Init(NameAndValue(*shown), DifferenceText(shown->type, value));
}

void EquiMsgPanel::Show(const Attribute* attribute, int attributID, AttributeItem& index) {
    const auto shown = OwnOrTableAttribute(attribute, attributID);
    if (!shown) return;
    // Starts from the table's entry, so `multiply` grows from the base value and `multiplyCurry`
    // from the item's present one. With a base of 100, a present value of 150 and a percent of
    // 0.1, `add` gives 0.1, `multiply` 10 and `multiplyCurry` 15. Without a table entry the
    // present value serves as the base.
    Attribute gain = Store::GetAttributeByID(attributID).value_or(*shown);
    switch (gain.growthType) {
        case GrowthType::add: gain.value = gain.percent; break;
        case GrowthType::multiply: gain.value *= gain.percent; break;
        case GrowthType::multiplyCurry: gain.value = shown->value * gain.percent; break;
        case GrowthType::none: return index.Init(NameAndValue(*shown), "");
    }
    index.Init(NameAndValue(*shown), " " + Colored(kGainColor, "+" + AttributeValueText(gain)));
}

void EquiMsgPanel::ShowSkill(const Equipment& equipment) {
    const ActiveSkillData* skill =
        equipment.skillID > 0 ? SkillMessage::GetActiveSkillByID(equipment.skillID) : nullptr;
    list_Skill->Show(skill != nullptr);
    // An item without a skill, or with an id that is not found, hides the list and leaves the old
    // texts in it.
    if (!skill) return;
    const int level = skill->LevelAt(equipment.quality);
    // A level of 0 or less means that the quality is still too low. The skill is then greyed, its
    // name carries the unlocking quality, and the description is that of level 1.
    const bool locked = level <= 0;
    const std::string unlock =
        Replace(LanguageManager::GetTextByKey(LanguageKey::技能解锁0), "@@", QualityName(skill->unlockQuality));
    skillIcon->sprite = Load<Sprite>(skill->IconPath());
    skillIcon->color = locked ? kLockedTint : kWhite;
    skillLock->Active(locked);
    skill_Name->Value(locked ? fmt::format("{} ({})", skill->SkillName(), unlock) : SkillTitle(*skill, level));
    skill_Msg->Value(SkillDescription(*skill, std::max(level, 1), "077FFF"));
}

void EquiMsgPanel::UpdateItem() {
    SoundManager::instance()->ClickButton();
    // Coins are checked first: a lack of them leads to the shop, whose path and need are set
    // before it is pushed. If only materials are lacking, nothing happens beyond the click sound.
    if (!fullCoins) {
        GameManager::shopPath = ShopPath::装备升级界面;
        GameManager::needCoin = true;
        UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
    } else if (fullMats) {
        Store::UpdateItemLevel(type, id, false);
        // The new level changes the cost, so the flags must be renewed before the next press.
        ShowEquipmentItem(id, type);
        burst->Play(Burst::kGold);
        OnUpdateItem();
    }
}

void EquiMsgPanel::EquipItem() {
    SoundManager::instance()->ClickButton();
    // The tutorial's message reaches this method without the button, so the kind is checked here
    // and not left to the button's visibility.
    if (type != BagItemType::背包装备) return;
    if (!Store::CanWear(*temp)) return SkillMsgUI::_instance->ShowSkill(GateText(*temp));

    const std::vector<int> slots = Store::GetPartIDs(id);
    for (int slot : slots)
        if (slots.size() == 1 || !Store::equipmentInClothing.at(slot)) return Wear(slot);
    if (slots.empty()) return;
    ShowBody(false);
    const bool ring = temp->equipmentType == EquipmentType::戒指;
    chosePanel->ShowPanel(ring, [this, ring](bool left) { ring ? EquipRing(left) : EquipPet(left); });
}

void EquiMsgPanel::Wear(int slot) {
    Store::EquipItem(id, slot);
    CloseSelf();
}

void EquiMsgPanel::UnEquipment() {
    // The button is visible only for a worn item, so id is a worn slot here and not a bag index.
    Store::UnEquipItem(id);
    ClosePanel();
}

void EquiMsgPanel::SplitEquipmet() {
    SoundManager::instance()->ClickButton();
    splite_Panel->Active(true);
    // This callback only fills the view with what a reset would return; the item is changed in the
    // callback of Click2BackLv. A count of 0 leaves nothing to give back and disables the button.
    Store::DownEquipment(*temp, [this](int fragment, int count, int coins) {
        back_Before->Show(*temp);
        back_After->ShowReward(temp->id, 1);
        back_Fragments->ShowReward(fragment, count);
        back_Coins->Show(item_id::kCoins, Number2StringUtils::FormatCurrency(coins, 2));
        button_back_0->Interactable(count > 0);
    });
}

void EquiMsgPanel::Click2BackLv() {
    SoundManager::instance()->ClickButton();
    Store::DownEquipment(*temp, [this](int fragment, int count, int coins) {
        // Checked before the reset, so an item without a refund keeps its state.
        if (count <= 0) return;
        Store::ResetEquipment(*temp);
        // The item may lie in the bag or be worn, so both are saved, and the hero's values are
        // worked out again in case it was worn.
        Store::SaveBag_Equ();
        Store::SaveEquipment();
        Store::UpdatePlayerProperty();
        SetInfo::Coin_Free(SetInfo::Coin_Free() + coins);
        UXMTool::UploadCommonChange(commonChiangedEnum::个人装备面板_分解装备_获得, UXMTool::kFreeCoins, true, coins);
        Store::ReportChange(equiCauseEnum::个人装备面板_分解_获得, true, [&] { Store::AddItem(fragment, count, 1); });
        // Disabled once the refund has been paid, so a second press cannot ask for it again.
        button_back_0->Interactable(false);
        back_Done->Active(true);
        back_Burst->Play(Burst::kGold);
    });
}

}  // namespace talvor
