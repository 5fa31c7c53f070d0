#pragma once

#include "core/prelude.h"

namespace talvor {

/// Turns a released skill into its effect: rage, a ward, or a template with a `PlayerSkill`. It holds one pending
/// release, whose values the template reads.
class SkillReleaser : public Behaviour {
public:
    static inline Ref<SkillReleaser> _instance;

    std::vector<Asset<Template>> prefab;  ///< 1 and 2 are the weapons' skills, 3 is rebirth's shock wave.
    std::vector<std::string> animNames{"Skill_0", "Skill_0", "Skill_1"};
    std::vector<float> animTimes{1, 1, 2.5f};
    std::vector<float> waitTimes{0.5f, 0.5f, 1};  ///< Before each takes effect; 4 is the ward.
    FIELDS(prefab, animNames, animTimes, waitTimes);

    Asset<Template> currentPrefab;
    int currentID = 0;
    float Attack = 0, Range = 0, Lifetime = 0;

    /// `skillID` is 0 (rage), 1 or 2 for a weapon's skill, and otherwise the id of a triggered one. `attack` is a
    /// share of the hero's.
    void ReleaseSkill(int skillID, float range, float attack, float life);
    /// Holds play while the hero performs that animation.
    Routine AnimTime(int index);
    static void CanelRage();

private:
    void OnCreate() override { _instance = this; }
    void Release();
};

}  // namespace talvor
