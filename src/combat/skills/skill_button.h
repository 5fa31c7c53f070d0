#pragma once

#include "combat/skills/cool_down_button.h"

namespace talvor {

/// A skill button that unlocks with the hero's level. It shows a cool-down, but releases nothing itself.
class SkillButton : public CoolDownButton {
public:
    int UnlockLevel = 0;
    int skillID = 0;  ///< 0 is the rage button.
    Asset<Template> _light;
    FIELDS(UnlockLevel, skillID, _light);

    bool Unlocked() const;
    void ReleaseSkill();

private:
    void OnFirstFrame() override;
    void ShowRequirement();
    void LevelChanged();
    void ChangeLevelGM();
    Routine UnlockAnim();
};

}  // namespace talvor
