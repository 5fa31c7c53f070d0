#pragma once

#include <map>

#include "core/run/game_manager.h"

namespace talvor {

class NPCIcon;

/// Saved flags are named after these members.
ENGINE_ENUM(NPCType, Skill_All, Skill_Range, Skill_Crit, Skill_AttackSpeed, Random_Skill, Test_Equipment, TestSetting,
            Gift, Box, Shop, Compose, singin, pet, back2City, back2City2);

/// Puts the characters into the home room, keeps their unlock flags, lends the wheel's keeper to a freshly opened
/// bridge, and has their red dots checked.
class NPCManager : public Behaviour {
public:
    static inline Ref<NPCManager> instance;

    /// The flag of `Skill_All` also says that the first run is finished.
    static bool GetNpcStatus(NPCType type);
    static void UnlockNpc(NPCType type, bool unlocked);

    std::vector<Asset<Template>> prefabs;  ///< The first is never created.
    std::vector<NPCType> npcList;          ///< The type of each template.
    FIELDS(prefabs, npcList);

    /// Creates every character who belongs in the hub by now. In a `first` game the sign-in character waits until the
    /// hero comes home.
    void Init(bool first);
    /// Saves the flag of an earned feature, and brings its character home.
    void UnlockNPC(NPCType type);

    /// Stands the wheel's keeper there, until the hero has walked on.
    void ShowRoleNPC(Vec3 pos, Quat rota);
    void HideRoleNPC();

    Ref<Object> roleNPC;              ///< The wheel's keeper.
    bool showRole = false;            ///< He is away from home.
    std::vector<Ref<NPCIcon>> icons;  ///< Element i - 1 belongs to template i.

    void OnFirstFrame() override;
    void OnStep() override;

private:
    void OnCreate() override { instance = this; }

    bool Belongs(NPCType type) const;
    void CreatNPC(int index);
    void CreatNPC(NPCType type);
    Routine UpdateSinginNPC();
    void UpdateOnce(GameManager::GameStatus status);
    void UpdateIcons();

    Ref<Object> npcRoot, target;
    Vec3 rolePos;
    Quat roleRota;
    bool firstGame = false;
    std::map<int, Ref<Object>> characters_;  // By template.
};

}  // namespace talvor
