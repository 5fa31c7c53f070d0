/*
 * Fills three small views: the hero's attribute columns, an upgrade card and a stack's cell.
 * InfoMessage reads its figures from PlayerMessage each time it is enabled. ShowMessage keeps a
 * list type and a position, finds the item through ItemAt, and repeats that after an upgrade to
 * redraw price, fragments and preview.
 */
#include "items/screens/item_popups.h"

#include "combat/hero/player_message.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/number2_string_utils.h"
#include "engine/core/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/screens/equipment_item.h"
#include "items/screens/item_rows.h"
#include "items/store/equipment_manager.h"

namespace talvor {
namespace {

/// The value and what a level adds to it; empty for an attribute that has no preview.
std::string Preview(const Attribute& own, float tableValue) {
    const auto line = [](const std::string& value, const std::string& gain) {
        return value + "   " + Colored(kGainColor, "+" + gain);
    };
    const std::string plain = FormatGeneral(own.value), percent = FormatGeneral(own.value * 100) + "%";
    using enum AttributeType;
    // The gains are worked out here and not asked of the store, so a change to what a level adds
    // has to be repeated in these cases. A table value of 10 gives "+2" for 攻击力, while 血量, 暴击 and
    // the default range show fixed gains.
    switch (own.type) {
        case 攻击力:
        case 移动速度: return line(plain, FormatGeneral(tableValue * 0.2f));
        case 血量: return line(plain, "1");
        case 暴击: return line(percent, "5%");
        case 吸血: return line(plain, FormatGeneral(tableValue * 0.05f));
        // This range test depends on the order of the enum: a type inserted between these two gets
        // the percent line as well.
        default: return own.type >= 击杀恢复 && own.type <= 反弹障碍 ? line(percent, "10%") : "";
    }
}

}  // namespace

ENGINE_COMPONENT(InfoMessage);
ENGINE_COMPONENT(ShowMessage);
ENGINE_COMPONENT(WinItem);

void InfoMessage::OnEnable() {
    Init();
    SoundManager::instance()->ClickButton();
}

void InfoMessage::Close() {
    // A second close while already hidden ends here, so the click sound is not played again.
    if (!Owner().Active()) return;
    Owner().Active(false);
    SoundManager::instance()->ClickButton();
}

void InfoMessage::OnMessage(Message& message) {
    message.Handle("Close", this, &InfoMessage::Close);
}

void InfoMessage::Init() {
    using Hero = PlayerMessage;
    // Shares are fractions of one: 0.15 is written as "15%".
    const auto percent = [](float share) { return F0(share * 100) + "%"; };
    // Label and value are kept as pairs so that both columns have the same number of lines and
    // stay level with each other.
    const std::pair<LanguageKey, std::string> lines[] = {
        {LanguageKey::技能_0, F0(Hero::Attack())},
        {LanguageKey::技能_2, std::to_string(Hero::HP_Max())},
        {LanguageKey::技能_16, std::to_string(Hero::Miss_Hurt())},
        {LanguageKey::技能_21, percent(Hero::Elude())},
        {LanguageKey::技能_6, percent(Hero::Leech())},
        {LanguageKey::技能_12, percent(Hero::Crit())},
        {LanguageKey::技能_13, percent(Hero::Crit_Damage())},
        {LanguageKey::技能_20, percent(Hero::Skill_Equi_Seckill)},
        {LanguageKey::技能_22, F2(Hero::Move_Speed())},
        {LanguageKey::技能_14, F2(Hero::Attack_Distance())},
    };
    std::string names, values;
    for (const auto& [key, value] : lines) {
        // `values` is empty only before the first pair, as each value has some text. One test thus
        // keeps a leading line break out of both columns.
        const char* lineBreak = values.empty() ? "" : "\r\n";
        names += lineBreak + LanguageManager::GetTextByKey(key);
        values += lineBreak + value;
    }
    text_attribute_Name->Value(names);
    text_attribute->Value(values);
}

void ShowMessage::OnCreate() {
    button_close->OnClick.Add(this, &ShowMessage::Close);
    button_update->OnClick.Add(this, &ShowMessage::UpdateItem);
}

void ShowMessage::ShowEquipmentItem(int index, BagItemType mtp) {
    id = index;
    type = mtp;
    if (const OwnedItem item = ItemAt(type, id)) ShowItem(*item);
}

void ShowMessage::ShowItem(const Equipment& item) {
    Text_Level->Value(ItemFrame::LevelText(item.level));
    Text_Title->Value(item.equName());
    Text_Msg->Value(item.Describes());
    icon->sprite = ItemFrame::IconOf(item.id);
    const int price = EquipmentManager::GetCoinCount(item);
    matItems.at(0)->ShowMat(item_id::kCoins, Number2StringUtils::FormatCurrency(price, 2));
    // This is called on its own line because it also draws the row. Placed behind the coin test in
    // the condition below, it would be skipped when coins are short.
    const bool enoughFragments = matItems.at(1)->ShowUpgradeCost(item);
    button_update->Interactable(enoughFragments && SetInfo::Coin_Count() >= price);
    // This has to come after the level was written above, since ShowMaterail replaces that text
    // with the stack's size.
    if (item.itemType == ItemsType::装备碎片) ShowMaterail(item);
    if (item.itemType == ItemsType::装备) ShowEquipment(item);
}

void ShowMessage::ShowEquipment(const Equipment& item) {
    const int attributID = item.attributes.at(0);
    // The item's first own attribute is used if it has a positive value, otherwise the table's.
    // With neither, the preview is not written.
    const auto own = OwnOrTableAttribute(item.Attri.empty() ? nullptr : &item.Attri.front(), attributID);
    if (!own) return;
    // The gain is based on the table's value, and on the item's own only when the table lacks the
    // id.
    const std::string preview = Preview(*own, EquipmentManager::GetAttributeByID(attributID).value_or(*own).value);
    if (preview.empty()) return;
    Attribute_Name->Value(LanguageManager::GetTextByKey(LanguageKey::属性_0, int(own->type)));
    Attribute_Msg->Value(preview);
}

void ShowMessage::ShowMaterail(const Equipment& item) {
    Attribute_Name->Value("");
    Attribute_Msg->Value("");
    Text_Level->Value(std::to_string(item.size));
}

void ShowMessage::UpdateItem() {
    EquipmentManager::UpdateItemLevel(type, id, false);
    ShowEquipmentItem(id, type);
}

void WinItem::Init(const Equipment& item) {
    // The size is written in full here, without the shortening of ItemFrame::CountText.
    text_num->Value(std::to_string(item.size));
    image_icon->sprite = Load<Sprite>(item.IconPath());
}

}  // namespace talvor
