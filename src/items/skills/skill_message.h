#pragma once

#include "items/skills/skill_data.h"

namespace engine {
struct TextAsset;
}

namespace talvor {

/// What a passive skill costs and gives. A level is the skill's level before the purchase.
struct PassiveRule {
    static constexpr int kNoCap = std::numeric_limits<int>::max();

    Skilltype type;
    bool byGem;  ///< Paid in gems rather than coins.
    int (*price)(int level);
    float (*gain)(int level);
    int unlockLevel;           ///< The hero level, counted from 0, from which it can be bought.
    int cap;                   ///< The level at which it is sold no more.
    const char* userProperty;  ///< The analytics' name for its level.
    /// The saved base attribute of the hero that it raises: its value, and adding a gain to it.
    double (*stat)();
    void (*raiseStat)(float gain);
};

/// The store of the three skill tables, and the rules of the passive skills. Records last until the next `Init`.
class SkillMessage {
public:
    /// Loads the tables "SkillData", "SkillList" and "ActiveSkills". A malformed one throws a `DataError`.
    static void Init(const engine::TextAsset& asset, const engine::TextAsset& listAsset,
                     const engine::TextAsset& activeAsset);

    /// One record for each kind of skill.
    static const std::vector<SkillData>& skillDatas();
    /// The passive skills and the talents, in table order.
    static const std::vector<SkillData>& skillList();
    /// The rows of the passive-skill screen.
    static std::vector<const SkillData*> GetListSkill();
    /// The first record of `skillList` with that id, or null. A talent's id is 200 + its type.
    static const SkillData* GetSkillByID(int id);
    static const ActiveSkillData* GetActiveSkillByID(int id);

    /// Null for a type that cannot be bought.
    static const PassiveRule* GetRule(Skilltype type);
    /// The price of the level after `lv`, in the skill's currency; 0 for a type without a rule.
    static int GetCoin(Skilltype type, int lv);
    static int GetUnlockLevel(Skilltype type);
    /// Whether the player can pay for the next level of a passive skill that is open to him.
    static bool CanBuySkill();

    /// For developers: replaces `skillDatas` with a fresh table and writes it to SkillData.txt in the data folder.
    static void CreatSkill();
};

}  // namespace talvor
