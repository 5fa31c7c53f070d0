/*
 * Builds the texts and rows that make up an item's card. The free functions turn attributes and
 * skills into strings with colour tags, and the components put strings into their widgets and hide
 * what has nothing to show. ItemSkillMsg goes from skill id to data, from quality to level, and
 * from level to title and description. MatItem asks the store for the amounts at each call, so its
 * row has to be shown again when they change.
 */
#include "items/screens/item_rows.h"

#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/core/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/screens/item_frame.h"
#include "items/skills/skill_message.h"
#include "items/store/equipment_manager.h"

namespace talvor {
namespace {

constexpr Color kLacking = Color::Hex(0xE0241B);

}  // namespace

ENGINE_COMPONENT(AttributeItem);
ENGINE_COMPONENT(AttributeList);
ENGINE_COMPONENT(ItemSkillMsg);
ENGINE_COMPONENT(MatItem);

std::string Colored(std::string_view rrggbb, std::string_view text) {
    return fmt::format("<color=#{}>{}</color>", rrggbb, text);
}

std::string AttributeValueText(const Attribute& attribute) {
    using enum AttributeType;
    // clang-format off
    switch (attribute.type) {
        case 攻击力: case 血量: case 移动速度: case 吸血: case 反弹障碍: case 子弹数量: case 连发数量: case 对角数量:
        case 穿刺: case 生命恢复: case 远程伤害: case 近战伤害: case 飞行伤害: case 地面伤害: case Boss伤害:
        case 小怪伤害: case 宠物攻击: case 两侧弹道: case 后方弹道:
            return F0(attribute.value);
        case 反弹怪物: case 水晶剑气: case 恶魔斩击:
            return FormatGeneral(attribute.value);
        case 追踪敌人: case 生命越低伤害越高:
            return "";
        default:
            // Types not listed above are taken as fractions, 0.15 giving "15%". A new type that
            // counts whole units needs a case above, or 2 would read "200%".
            return F0(attribute.value * 100) + "%";
    }
    // clang-format on
}

const std::string& AttributeName(const Attribute& attribute) {
    return LanguageManager::GetTextByKey(LanguageKey(attribute.nameID));
}

std::optional<Attribute> OwnOrTableAttribute(const Attribute* own, int attributID) {
    // An own value of 0 or less counts as missing, just like null. The result can still be empty
    // when the table lacks the id.
    return own && own->value > 0 ? *own : EquipmentManager::GetAttributeByID(attributID);
}

std::string SkillTitle(const ActiveSkillData& skill, int level) {
    return skill.SkillName() + " - " + Colored("077FFF", ItemFrame::LevelText(level));
}

std::string SkillDescription(const ActiveSkillData& skill, int level, std::string_view rrggbb) {
    std::string text = skill.Describe();
    const auto fill = [&](std::string_view mark, const std::vector<float>& values, bool percent) {
        // Looking for the mark first lets a skill leave a value list short or empty if its
        // description never mentions it; otherwise at() would throw.
        if (text.find(mark) == std::string::npos) return;
        // The level is the index itself, so level 1 reads the second entry.
        const float value = values.at(level);
        // A damage of 1.5 fills "@3@" with "1.5" and "@300@" with "150". No percent sign is added.
        text = Replace(text, mark, Colored(rrggbb, percent ? F0(value * 100) : FormatGeneral(value)));
    };
    fill("@0@", skill.value_duration, false);
    fill("@1@", skill.value_cooling, false);
    fill("@2@", skill.value_range, false);
    fill("@3@", skill.value_damage, false);
    fill("@300@", skill.value_damage, true);
    fill("@200@", skill.value_range, true);
    return text;
}

void AttributeItem::Init(std::string name, std::string msg) {
    // This test has to stay ahead of the move below, after which `name` can no longer be relied
    // on.
    Owner().Active(!name.empty());
    Attribute_name->Value(std::move(name));
    Attribute_msg->Value(std::move(msg));
}

void AttributeList::Show(bool show) {
    title->Active(show);
    list->Active(show);
}

void ItemSkillMsg::Init(const Equipment& equipment) {
    const ActiveSkillData* skill =
        equipment.skillID > 0 ? SkillMessage::GetActiveSkillByID(equipment.skillID) : nullptr;
    // The skill's level follows from the item's quality, not from the item's own level. 0 stands
    // for no skill as well as for a locked one.
    const int level = skill ? skill->LevelAt(equipment.quality) : 0;
    Owner().Active(level > 0);
    if (level <= 0) return;
    skillIcon->sprite = Load<Sprite>(skill->IconPath());
    text_Name->Value(SkillTitle(*skill, level));
    text_Msg->Value(SkillDescription(*skill, level, "00C6FF"));
}

void MatItem::ShowMat(int index, const std::string& count) {
    Owner().Active(index != 0);
    // A hidden row stops before the lookups below, which throw for an id that the table lacks.
    if (index == 0) return;
    matIcon->sprite = ItemFrame::IconOf(index);
    matSize->Value(ItemFrame::Definition(index).equName() + "  " + count);
}

void MatItem::SetColor(bool waring) {
    // The normal colour is set too, because the same row is used again for other items.
    matSize->color = waring ? kLacking : kBlack;
}

bool MatItem::ShowUpgradeCost(const Equipment& item) {
    // With 3 held and 5 needed the row reads "3/5" in the warning colour and the result is false.
    // A MatID of 0 hides the row, but the comparison still decides the result.
    const int have = EquipmentManager::GetMatSize(item.MatID), need = EquipmentManager::GetMatCount(item);
    ShowMat(item.MatID, fmt::format("{}/{}", have, need));
    SetColor(have < need);
    return have >= need;
}

}  // namespace talvor
