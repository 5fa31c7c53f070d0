#pragma once

#include "combat/skills/cool_down_button.h"

namespace talvor {

struct ActiveSkillData;
class WeaponSkillManager;

/// The ids of data/ActiveSkills.yaml.
namespace skill_id {
inline constexpr int kRage = 1000, kWave = 1001, kRain = 1002;
inline constexpr int kDodge = 1003, kRebirth = 1004, kWard = 1005;
inline constexpr int kHeavyBlades = 1006, kGoldTouch = 1007, kStun = 1008, kBounces = 1009, kRingBlades = 1010,
                     kInstantKill = 1011;
}  // namespace skill_id

/// Shows the skill of one worn item, or the quality that would unlock it.
class WornSkillButton : public CoolDownButton {
public:
    Ref<Image> icon;
    Ref<Text> text_Msg;
    FIELDS(icon, text_Msg);

    int skillID = 0, skillLevel = 0;
    std::string unlockMessage;

    void ShowUnlockMsg();

protected:
    void OnCreate() override;
    void ShowIcon(const ActiveSkillData& data);
    void ShowLocked(const ActiveSkillData& data, const std::string& equipName);
    void ShowUnlocked(const std::string& caption);
    /// Has the releaser carry the skill out, with its values at `skillLevel`.
    void Release(const ActiveSkillData& data) const;
};

/// The skill of the clothes or of a ring. It either raises a value of the attribute sheet while it is worn, or fires
/// by itself when the hero is hit.
class WeaponSkillItem : public WornSkillButton {
public:
    Ref<WeaponSkillManager> weaponSkillManager;
    FIELDS(weaponSkillManager);

    const ActiveSkillData* skill = nullptr;
    bool skillReady = false;

    void Init(bool unlockd, int level, const ActiveSkillData& data, const std::string& equipName);
    /// Empties and hides the slot.
    void Init();
    /// Writes its texts again, in the language of the moment.
    void ShowCaption(const std::string& equipName);

private:
    std::string Caption() const;
    void PutAway();
    float* KeptClock() const;
    void UpdateAttributes();
    void OnCooled() override { skillReady = true; }
    void OnPlayerTakeDamage(int64_t hp, int64_t hurt);
    void AutoRelease();
};

/// The button of the weapon's skill, whose `skillID` counts from 0. It also hands the other worn skills to their slots.
class WeaponSkillManager : public WornSkillButton {
public:
    Ref<Object> uiRoot;
    std::vector<Ref<WeaponSkillItem>> skillItem;  ///< By worn slot; the first is not used.
    FIELDS(uiRoot, skillItem);

    const ActiveSkillData* currentSkill = nullptr;
    /// Each skill's time since its last release, kept while it is not worn.
    float skill_1000 = 60, skill_2000 = 60, skill_3000 = 60, skill_1004 = 60, skill_1005 = 60;

    void UpdateActiveSkill();
    void UpdatePassivitySkill();
    void ReleaseSkill();
    /// The kept clock of the weapon's skill; `value` when it has none.
    float GetCoolTime(float value);
    void SaveCoolTime();

private:
    void OnCreate() override;
    void EquipmentListener(const std::string& icon, int quality);
    void Rebuild();
    /// Writes the texts again, for a language chosen in the settings. A rebuild would end rage and ward.
    void ShowCaptions();
    std::string Caption() const;
    bool YieldsToFirstRing(int id, int level);
    float* KeptClock();

    std::vector<int> wornIds_;  ///< At the last rebuild.
};

}  // namespace talvor
