/*
 * Lets a developer type the levels of talents and passive skills, and writes both the saved level
 * and the hero value that follows from it. `OnFirstFrame` matches the template's rows to the
 * tables by order, and gives each row a button that applies its input. A talent's value is its
 * level times a fixed step, while a skill's is added up from its rule's gain. Both end in `Apply`,
 * which finds the setter for the type. The hero's properties are recomputed once, when the panel
 * closes.
 */
#include "tools/panels/gm_skill_and_level.h"

#include "combat/hero/player_message.h"
#include "core/util/mlog.h"
#include "engine/core/numbers.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "items/skills/skill_message.h"
#include "items/store/equipment_manager.h"

namespace talvor {
namespace {

using enum Skilltype;
using Sheet = PlayerMessage;

const Vec2 kButtonSize{141, 50};
const Vec3 kButtonPlace{169, 0, 0};

/// Sets a saved value of the hero to `value` above `Base`.
template <auto& Stat, int Base = 0>
void Set(float value) {
    if constexpr (std::is_integral_v<decltype(Stat())>)
        Stat(SaturatingAdd(ToInt(value), Base));
    else
        Stat(value + Base);
}

struct Setter {
    Skilltype type;
    void (*set)(float value);
    float perLevel = 0;  ///< Of a talent.
};

// The order is that of the talent rows on the panel, since a row's index selects its entry.
constexpr std::array<Setter, 9> kTalents{{
    {吸血比例, Set<Sheet::Skill_Leech>, 0.01f},
    {装备强化, Set<Sheet::Skill_Elude>, 0.03f},
    {攻击距离, Set<Sheet::Skill_Attack_Distance>, 0.1f},
    {攻击力, Set<Sheet::Skill_Attack>, 1000},
    {生命回复加成, Set<Sheet::Skill_HP_Recover_percent>, 0.005f},
    {生命上限, Set<Sheet::Skill_HP_Max>, 5000},
    {攻击速度加成, Set<Sheet::Skill_Attack_Speed_percent>, 0.1f},
    {伤害减免, Set<Sheet::Skill_Miss_Hurt>, 1000},
    {暴击率, Set<Sheet::Skill_Crit>, 0.01f},
}};

// The second template argument is what remains without any gain: attack at skill level 0 is stored
// as 100, not 0.
constexpr Setter kPassiveSkills[]{
    {攻击力, Set<Sheet::Base_Attack, 100>},
    {生命上限, Set<Sheet::Base_HP_Max, 600>},
    {生命回复, Set<Sheet::Base_HP_Recover>},
    {攻击速度加成, Set<Sheet::Base_Attack_Speed>},
    {暴击率, Set<Sheet::Base_Crit>},
    {暴击伤害, Set<Sheet::Base_Crit_Damage>},
    {攻击距离, Set<Sheet::Base_Attack_Distance>},
    {伤害减免, Set<Sheet::Base_Miss_Hurt>},
    {秒杀, Set<Sheet::Base_Seckill>},
    {躲避, Set<Sheet::Base_Elude>},
    {移动速度, Set<Sheet::Base_Move_Speed, 5>},
};

// A type that is not in the table changes nothing.
void Apply(std::span<const Setter> setters, Skilltype type, float value) {
    for (const Setter& setter : setters)
        if (setter.type == type) setter.set(value);
}

}  // namespace

ENGINE_COMPONENT(GMSkillAndLevel);

void GMSkillAndLevel::OnFirstFrame() {
    currySkill = SkillMessage::GetListSkill();
    for (const Ref<Rect>& rect : Owner().GetAllInChildren<Rect>()) {
        Object& row = rect->Owner();
        if (row.Name().find("天赋 (") != std::string::npos) {
            // The number of inputs so far is the row's index, whatever number its name carries. A
            // row beyond the table's end throws.
            const Skilltype type = kTalents.at(input_天赋.size()).type;
            AddRow(row, input_天赋, "天赋", NameOf(type), SetInfo::GetRandomSkill_Level(type),
                   &GMSkillAndLevel::ChangeTalentLevel);
        } else if (row.Name().find("技能 (") != std::string::npos) {
            const SkillData& skill = *currySkill.at(input_技能.size());
            AddRow(row, input_技能, "技能", skill.skillNames.at(1), SetInfo::GetSkillsLevel(skill.type),
                   &GMSkillAndLevel::ChangeSkillLevel);
        }
    }
    // Added after the loop, so the rows' buttons are copied from this one before it has the
    // closing handler.
    close->OnClick.Add(this, [this] {
        Owner().Parent()->Scale(0);
        EquipmentManager::UpdatePlayerProperty();
    });
}

void GMSkillAndLevel::AddRow(Object& row, std::vector<Ref<TextInput>>& inputs, const char* kind,
                             const std::string& label, int level, void (GMSkillAndLevel::*apply)(int)) {
    // Taken before the input is appended, so it is the input's own position, by which the handlers
    // later find input and type.
    const int index = int(inputs.size());
    const Ref<TextInput> input = inputs.emplace_back(row.Child(1).Get<TextInput>());
    row.Child(0).Get<Text>()->Value(label);
    input->SetSilently(std::to_string(level));

    Object& copy = *Copy(close->Owner(), row);
    copy.Name(kind + std::to_string(index));
    copy.Child(0).Get<Text>()->Value("设置");
    copy.Get<Rect>()->Size(kButtonSize);
    copy.LocalPosition(kButtonPlace);
    const Ref<Button> button = copy.Get<Button>();
    // The button is enabled when an edit ends and disabled by its click, so each edit is applied
    // once.
    button->Interactable(false);
    input->OnEndEdit.Add(this, [button](const std::string&) { button->Interactable(true); });
    button->OnClick.Add(this, [this, button, apply, index] {
        button->Interactable(false);
        (this->*apply)(index);
    });
}

void GMSkillAndLevel::ChangeTalentLevel(int index) {
    const Setter& talent = kTalents.at(index);
    // Text that is no number counts as level 0, which takes the talent's bonus away.
    const int level = ParseInt(input_天赋.at(index)->Value()).value_or(0);
    SetInfo::SetRandomSkill_Level(talent.type, level);
    // Attack at level 3 gives 1000 * 3 = 3000. The setter replaces the stored value, so applying a
    // level twice does not add it twice.
    const float value = talent.perLevel * float(level);
    MLog::Log(fmt::format("保存天赋，类型:{} index:{} 等级:{} 值:{}", NameOf(talent.type), index, level, value));
    SetMsg(talent.type, value);
}

void GMSkillAndLevel::ChangeSkillLevel(int index) {
    const Skilltype type = currySkill.at(index)->type;
    const int lv = ParseInt(input_技能.at(index)->Value()).value_or(0);
    // The gain at the final level is used for every step: a gain of 0.5 at level 4 adds up to 2.
    const float gain = GetValue(type, lv);
    float sum = 0;
    // Added up as purchases are, until single precision no longer notices.
    for (int bought = 0; bought < lv && sum + gain != sum; ++bought) sum += gain;
    MLog::Log(fmt::format("保存技能，类型:{} index:{} 等级:{} 值:{}", NameOf(type), index, lv, sum));
    SaveData(type, lv, sum);
}

float GMSkillAndLevel::GetValue(Skilltype type, int lv) {
    const PassiveRule* rule = SkillMessage::GetRule(type);
    // A type without a rule gains nothing.
    return rule ? rule->gain(lv) : 0;
}

void GMSkillAndLevel::SetMsg(Skilltype skilltype, float addtion) {
    Apply(kTalents, skilltype, addtion);
}

void GMSkillAndLevel::SaveData(Skilltype type, int curryLevel, float value) {
    SetInfo::SetSkillsLevel(type, curryLevel);
    Apply(kPassiveSkills, type, value);
}

}  // namespace talvor
