/*
 * Shows a talent with its saved level and turns each level gained into a rise of one of the hero's
 * attributes. A table ties the talent's type to the attribute, the number format and the unit, and
 * both the texts and the raise go by it. OnCreate loads the texts and the level; AddLevel then
 * saves the next level and lets SetMsg raise the attribute and fill the result box. The tooltip
 * shows the text it is handed and hides itself.
 */
#include "items/skills/random_items.h"

#include "combat/hero/player_message.h"
#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/scene/input.h"
#include "engine/ui/ui.h"
#include "items/skills/skill_message.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

struct TalentRule {
    Skilltype type;
    void (*raise)(float bonus);
    std::string (*format)(double);
    std::string_view suffix;  ///< Those with one are shown in per cent.
    const char* userProperty;

    // Gives the sum over the levels as text, without the unit. With a suffix the bonus is a
    // fraction, so 0.02 at level 3 becomes 6; without one it is taken as it stands.
    std::string Total(float bonus, int level) const {
        return format(bonus * float(level) * (suffix.empty() ? 1.0f : 100.0f));
    }
};

template <auto& attribute>
void Raise(float bonus) {
    // The attribute's own value type picks the branch: a whole-number attribute gets the bonus
    // through ToInt, another gets it unrounded.
    if constexpr (std::is_integral_v<decltype(attribute())>)
        attribute.Add(ToInt(bonus));
    else
        attribute.Add(bonus);
}

using Sheet = PlayerMessage;
constexpr TalentRule kTalents[] = {
    {Skilltype::攻击力, Raise<Sheet::Skill_Attack>, F0, "", "gift_level_strength"},
    {Skilltype::生命上限, Raise<Sheet::Skill_HP_Max>, F0, "", "gift_level_fitness"},
    {Skilltype::生命回复加成, Raise<Sheet::Skill_HP_Recover_percent>, F1, "% ", "gift_level_enhance_recovery"},
    {Skilltype::吸血比例, Raise<Sheet::Skill_Leech>, F0, "% ", "gift_level_life_steal"},
    {Skilltype::攻击速度加成, Raise<Sheet::Skill_Attack_Speed_percent>, F0, "%", "gift_level_shoot_speed"},
    {Skilltype::暴击率, Raise<Sheet::Skill_Crit>, F0, "%", "gift_level_critical_rate"},
    {Skilltype::攻击距离, Raise<Sheet::Skill_Attack_Distance>, F2, "", "gift_level_attack_radius"},
    {Skilltype::伤害减免, Raise<Sheet::Skill_Miss_Hurt>, F0, "", "gift_level_iron_wall"},
    {Skilltype::装备强化, Raise<Sheet::Skill_Elude>, F0, "% ", "gift_level_equipment_enhance"},
};

const TalentRule* RuleOf(Skilltype type) {
    const TalentRule* rule = std::ranges::find(kTalents, type, &TalentRule::type);
    return rule == std::end(kTalents) ? nullptr : rule;
}

}  // namespace

ENGINE_COMPONENT(RandomItems);
ENGINE_COMPONENT(RandomSkillMsg);

void RandomItems::OnCreate() {
    const SkillData* record = SkillMessage::GetSkillByID(msgID);
    if (!record) throw Fault(fmt::format("the skill list has no record {}", msgID));
    text_Name->Value(record->SkillName());
    msgs = Split(record->Describe(), '&');
    // GetMsg reads both parts by index, so a description without "&" gets an empty second one.
    msgs.resize(2);
    sprite = image->sprite;
    Init();
}

void RandomItems::Init() {
    level = SetInfo::GetRandomSkill_Level(skilltype);
    text_Level->Value(level >= kMaxLevel ? "Max" : fmt::format("Lv.{}", level));
}

// Does not test kMaxLevel; the caller must pick a talent below it. text_Level keeps the old number
// until Init runs again.
void RandomItems::AddLevel(Text& title, Text& about, Text& gain) {
    SetInfo::SetRandomSkill_Level(skilltype, ++level);
    SetMsg(title, about, gain);
}

// Applies the gain as well as telling of it, so it must run exactly once per level, after level
// was raised.
void RandomItems::SetMsg(Text& title, Text& about, Text& gain) {
    title.Value(LanguageManager::GetTextByKey(LanguageKey::技能_0, int(skilltype)));
    about.Value(LanguageManager::GetTextByKey(LanguageKey::技能说明_0, int(skilltype)));
    if (const TalentRule* rule = RuleOf(skilltype)) {
        // One character of the suffix drops the space of "% ": 0.02 at level 3 reads "4% -> 6%".
        gain.Value(fmt::format("{0}{2} -> <color=#29AE22>{1}{2}</color>", rule->Total(addtion, level - 1),
                               rule->Total(addtion, level), rule->suffix.substr(0, 1)));
        rule->raise(addtion);
        UXMTool::Set_Customize_Int(rule->userProperty, level);
    }
    EquipmentManager::OnPropertyChanged();
}

std::string RandomItems::GetMsg() const {
    const TalentRule* rule = RuleOf(skilltype);
    return rule ? fmt::format("{}{}{}{}", msgs.at(0), rule->Total(addtion, level), rule->suffix, msgs.at(1)) : "";
}

void RandomSkillMsg::ShowMsg(Vec3 position, const std::string& text) {
    text_Msg->Value(text);
    Position(position);
    Owner().Active(true);
    shownAt_ = Clock::Frame();
}

void RandomSkillMsg::OnFrame() {
    // The press that opened the tooltip may still count in the frame of ShowMsg, so only a later
    // frame may hide it.
    if (Clock::Frame() > shownAt_ && Input::AnyPressed()) Owner().Active(false);
}

}  // namespace talvor
