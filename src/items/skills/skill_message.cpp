/*
 * Holds the skill tables read from text assets and the fixed rules by which passive skills are
 * priced and raised. Init must run before the table lookups; it parses three assets and checks
 * them, so that later code can index by type and level. The rules are compiled in and found by
 * skill type, apart from the records, which supply texts and icons. GetCoin, GetUnlockLevel and
 * CanBuySkill all go through GetRule, so the price shown and the test for an affordable skill
 * agree. CreatSkill works the other way and writes a fresh table to a file.
 */
#include "items/skills/skill_message.h"

#include <algorithm>
#include <cmath>

#include "combat/hero/player_message.h"
#include "core/save/set_info.h"
#include "engine/assets/text_asset.h"
#include "engine/core/fault.h"
#include "engine/core/numbers.h"
#include "engine/core/run_statics.h"
#include "platform/services/files.h"

namespace talvor {

namespace {

// The lookups hand out pointers into listTable and activeTable, so a pointer must not be kept past
// an Init that refills them.
std::vector<SkillData> skillTable, listTable;
std::vector<ActiveSkillData> activeTable;
RUN_STATICS(skillTable, listTable, activeTable);

constexpr size_t kShortestList = 20;

/// The other positions of the list table hold the talents and skills that are not for sale.
constexpr bool IsSoldRow(size_t position) {
    // A list of 20 records gives nine rows, positions 0 to 7 and 10; each further record adds a
    // row.
    return position < 8 || position == 10 || position >= kShortestList;
}

constexpr int kLevelsPerTier = 10;

template <int PerTier, int PerLevel, int First>
int TieredPrice(int level) {
    // A new tier raises the step for the whole level, not only for the part above the tier's
    // start. With <10, 20, 10>, level 9 costs 20 * 9 + 10 = 190 and level 10 costs 30 * 10 + 10 =
    // 310. The 64-bit step and the saturating calls keep a very high level from wrapping round.
    int64_t step = int64_t{PerTier} * (level / kLevelsPerTier) + PerLevel;
    return engine::ToInt(engine::SaturatingAdd(engine::SaturatingMul(step, level), First));
}

template <int First>
int DoublingPrice(int level) {
    // First times two to the power of the level: with <300>, level 0 costs 300 and level 3 costs
    // 2400.
    return engine::SaturatingMul(engine::ToInt(std::ldexp(1.0f, level)), First);
}

template <int PerTier, int First>
float TieredGain(int level) {
    // Whole division lets the gain rise once every ten levels: with <10, 50>, levels 0 to 9 give
    // 50 and levels 10 to 19 give 60.
    return float(int64_t{PerTier} * (level / kLevelsPerTier) + First);
}

template <float Gain>
float FixedGain(int) {
    return Gain;
}

template <auto& Stat>
constexpr PassiveRule Rule(Skilltype type, bool byGem, int (*price)(int), float (*gain)(int), int unlockLevel, int cap,
                           const char* userProperty) {
    // Stat is a template argument, so the lambdas capture nothing and convert to the plain
    // function pointers that PassiveRule holds. That is also what allows the table of rules to be
    // constexpr.
    auto raise = [](float amount) {
        if constexpr (std::is_integral_v<decltype(Stat())>)
            Stat.Add(engine::ToInt(amount));
        else
            Stat.Add(amount);
    };
    return {type, byGem, price, gain, unlockLevel, cap, userProperty, [] { return double(Stat()); }, raise};
}

using enum Skilltype;
using Sheet = PlayerMessage;
constexpr bool kCoins = false, kGems = true;
constexpr int kNoCap = PassiveRule::kNoCap;

// GetRule returns the first match, so a type belongs here once. Price and gain are taken at the
// level before the purchase, and the cap is the number of levels on sale: 55 levels of 0.01 add at
// most 0.55 critical rate, 200 of 0.05 at most 10 attack distance. The unlock level counts from 0.
constexpr PassiveRule kRules[] = {
    Rule<Sheet::Base_Attack>(攻击力, kCoins, TieredPrice<10, 20, 10>, TieredGain<10, 50>, 0, kNoCap,
                             "skill_level_attack"),
    Rule<Sheet::Base_HP_Max>(生命上限, kCoins, TieredPrice<10, 20, 10>, TieredGain<80, 100>, 0, kNoCap,
                             "skill_level_hp"),
    Rule<Sheet::Base_HP_Recover>(生命回复, kCoins, TieredPrice<30, 60, 30>, TieredGain<6, 16>, 3, kNoCap,
                                 "skill_level_regeneration"),
    Rule<Sheet::Base_Attack_Speed>(攻击速度加成, kCoins, DoublingPrice<300>, FixedGain<0.1f>, 11, 20,
                                   "skill_level_attack_speed"),
    Rule<Sheet::Base_Crit>(暴击率, kCoins, TieredPrice<0, 3000, 3000>, FixedGain<0.01f>, 15, 55,
                           "skill_level_critical_rate"),
    Rule<Sheet::Base_Crit_Damage>(暴击伤害, kCoins, TieredPrice<20, 40, 20>, FixedGain<0.01f>, 7, kNoCap,
                                  "skill_level_critical_damage"),
    Rule<Sheet::Base_Attack_Distance>(攻击距离, kCoins, TieredPrice<0, 5000, 5000>, FixedGain<0.05f>, 9, 200,
                                      "skill_level_attack_distance"),
    Rule<Sheet::Base_Miss_Hurt>(伤害减免, kCoins, TieredPrice<30, 30, 60>, TieredGain<15, 30>, 5, kNoCap,
                                "skill_level_defence"),
    Rule<Sheet::Base_Seckill>(秒杀, kGems, DoublingPrice<10>, FixedGain<0.002f>, 15, 20, "skill_level_headshot"),
    Rule<Sheet::Base_Elude>(躲避, kGems, DoublingPrice<2>, FixedGain<0.01f>, 14, 20, "skill_level_dodge"),
    Rule<Sheet::Base_Move_Speed>(移动速度, kCoins, TieredPrice<40, 40, 40>, FixedGain<0.01f>, 13, 100,
                                 "skill_level_speed"),
};

void CheckList(const engine::TextAsset& table, const std::vector<SkillData>& records) {
    for (const SkillData& record : records)
        if (int(record.type) < 0 || record.type >= Skilltype::end) table.Reject(record.skillID, "has an unknown type");
}

void CheckActive(const engine::TextAsset& table, const std::vector<ActiveSkillData>& records) {
    for (const ActiveSkillData& record : records) {
        // Checked ahead of LevelAt, whose result would mean nothing for a quality out of range.
        if (int(record.unlockQuality) < 0 || int(record.unlockQuality) >= kQualityCount)
            table.Reject(record.skillID, "unlocks at an unknown quality");
        // Level 0 is the locked skill; the highest quality gives the highest level.
        const size_t levels = size_t(record.LevelAt(EquipmentQuality::仙)) + 1;
        // A skill that unlocks at 仙 reaches level 1 there and needs two values in each list; each
        // quality earlier adds one. Longer lists pass.
        for (const auto* values :
             {&record.value_duration, &record.value_cooling, &record.value_range, &record.value_damage})
            if (values->size() < levels)
                table.Reject(record.skillID,
                             fmt::format("has {} values where its levels need {}", values->size(), levels));
    }
}

// Returns a pointer into the range itself, so the range must outlive it. With duplicate keys the
// first record wins; without a match the result is null.
template <class Range, class Key, class Field>
const auto* FindFirst(const Range& records, Key key, Field field) {
    auto found = std::ranges::find(records, key, field);
    return found == std::end(records) ? nullptr : &*found;
}

}  // namespace

void SkillMessage::Init(const engine::TextAsset& asset, const engine::TextAsset& listAsset,
                        const engine::TextAsset& activeAsset) {
    skillTable = asset.Parse<SkillLibrary>().skillDatas;
    listTable = listAsset.Parse<SkillLibrary>().skillDatas;
    activeTable = activeAsset.Parse<ActiveSkillarray>().skillDatas;
    // IsSoldRow picks rows by position, which only makes sense for a list that has all the fixed
    // positions.
    if (listTable.size() < kShortestList)
        throw engine::DataError(fmt::format("{}: the list needs at least {} records", listAsset.name, kShortestList));
    CheckList(asset, skillTable);
    CheckList(listAsset, listTable);
    CheckActive(activeAsset, activeTable);
}

const std::vector<SkillData>& SkillMessage::skillDatas() {
    return skillTable;
}

const std::vector<SkillData>& SkillMessage::skillList() {
    return listTable;
}

// The rows come in table order and point into listTable.
std::vector<const SkillData*> SkillMessage::GetListSkill() {
    std::vector<const SkillData*> rows;
    for (size_t position = 0; position < listTable.size(); ++position)
        if (IsSoldRow(position)) rows.push_back(&listTable[position]);
    return rows;
}

const SkillData* SkillMessage::GetSkillByID(int id) {
    // Searches the list table, not the one that skillDatas returns.
    return FindFirst(listTable, id, &SkillData::skillID);
}

const ActiveSkillData* SkillMessage::GetActiveSkillByID(int id) {
    return FindFirst(activeTable, id, &ActiveSkillData::skillID);
}

const PassiveRule* SkillMessage::GetRule(Skilltype type) {
    return FindFirst(kRules, type, &PassiveRule::type);
}

int SkillMessage::GetCoin(Skilltype type, int lv) {
    const PassiveRule* rule = GetRule(type);
    // A type without a rule has the price 0, so a caller that must tell it from a real price has
    // to ask GetRule.
    return rule ? rule->price(lv) : 0;
}

int SkillMessage::GetUnlockLevel(Skilltype type) {
    const PassiveRule* rule = GetRule(type);
    return rule ? rule->unlockLevel : 0;
}

// True as soon as one row on sale is unlocked, below its cap and covered by the balance of its own
// currency. A row whose type has no rule never counts.
bool SkillMessage::CanBuySkill() {
    return std::ranges::any_of(GetListSkill(), [](const SkillData* skill) {
        const PassiveRule* rule = GetRule(skill->type);
        const int level = SetInfo::GetSkillsLevel(skill->type);
        // A skill at its cap has no next level, however rich the player.
        return rule && SetInfo::PlayerLevel() >= rule->unlockLevel && level < rule->cap &&
               rule->price(level) <= (rule->byGem ? SetInfo::Gem_Count() : SetInfo::Coin_Count());
    });
}

// Replaces the table in memory as well as writing the file. It makes one record for each type
// value below end, in that order, and leaves the remaining fields at their defaults.
void SkillMessage::CreatSkill() {
    skillTable.clear();
    for (int value = 0; value < int(Skilltype::end); ++value) {
        SkillData& skill = skillTable.emplace_back();
        skill.type = Skilltype(value);
        skill.iconName = engine::NameOf(skill.type);
        skill.initialPower = skill.type == 攻击速度 ? 1.0f : 0.1f;
        // Must follow initialPower, from which Level computes curryPower; at level 1 the two are
        // equal.
        skill.Level(1);
    }
    platform::Files::WriteAll(platform::Folder::Data, "/SkillData.txt", engine::ToJson(SkillLibrary{skillTable}));
}

}  // namespace talvor
