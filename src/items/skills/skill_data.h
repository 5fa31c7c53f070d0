#pragma once

#include <string>
#include <vector>

#include "core/save/skilltype.h"
#include "engine/core/fields.h"
#include "items/store/in_language.h"
#include "items/store/item_types.h"

namespace talvor {

/// Describes a passive skill or a talent. What a passive skill costs and gives is its `PassiveRule`.
struct SkillData {
    Skilltype type = Skilltype::攻击力;
    int skillID = 0;
    std::string iconName;
    float initialPower = 0;
    int coinbyLevel = 1500;
    int coinAdd = 500;
    float percent = 0;
    float coolTime = 0;
    float curryPower = 0;
    int level = 0;
    std::vector<std::string> skillNames, describe, describe2;  ///< By language index.
    std::string prefabName;
    FIELDS(type, skillID, iconName, initialPower, coinbyLevel, coinAdd, percent, coolTime, curryPower, level,
           skillNames, describe, describe2, prefabName);

    int Level() const { return level; }
    void Level(int value) {
        level = value;
        curryPower = initialPower * float(value);
    }
    /// In the current language. The description has parts separated by "&".
    std::string SkillName() const { return InLanguage(skillNames); }
    std::string Describe() const { return InLanguage(describe); }
    std::string IconPath() const { return "Skill/List/" + iconName; }
};

struct SkillLibrary {
    std::vector<SkillData> skillDatas;
    FIELDS(skillDatas);
};

/// The skill that a weapon, clothes or a ring carries. It unlocks with the item's quality and grows with it.
struct ActiveSkillData {
    int level = 0;
    EquipmentQuality unlockQuality = EquipmentQuality::绿;
    int skillID = 0;
    std::string iconName;
    /// By skill level; level 0 is the locked skill. The first two are seconds, the others depend on the skill.
    std::vector<float> value_duration, value_cooling, value_range, value_damage;
    std::vector<std::string> skillNames, describe;  ///< By language index.
    std::string prefabName;
    FIELDS(level, unlockQuality, skillID, iconName, value_duration, value_cooling, value_range, value_damage,
           skillNames, describe, prefabName);

    /// In the current language. The description has marks such as "@0@" for the values.
    std::string SkillName() const { return InLanguage(skillNames); }
    std::string Describe() const { return InLanguage(describe); }
    std::string IconPath() const { return "Skill/Equipment/" + iconName; }
    /// The skill's level on an item of that quality; 0 while it is locked.
    int LevelAt(EquipmentQuality quality) const { return std::max(int(quality) - int(unlockQuality) + 1, 0); }
    /// A new record with only the icon and the template of this one.
    ActiveSkillData Clone() const {
        ActiveSkillData clone;
        clone.iconName = iconName;
        clone.prefabName = prefabName;
        return clone;
    }
};

struct ActiveSkillarray {
    std::vector<ActiveSkillData> skillDatas;
    FIELDS(skillDatas);
};

}  // namespace talvor
