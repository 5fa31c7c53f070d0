#pragma once

#include "core/prelude.h"

namespace talvor {

/// The red dot on a hub character's name: on while his feature has something for the player to do. `NPCManager` says
/// when to look.
class NPCIcon : public Behaviour {
public:
    /// Talents, skills, boxes, sign-in, wheel, pets.
    ENGINE_NESTED_ENUM(CheckType, 天赋, 技能, 宝箱, 签到, 转盘, 宠物);

    CheckType mtype = CheckType::天赋;
    FIELDS(mtype);

    bool show = false;  ///< The last result.

    /// Applies its rule; nothing in its first three seconds.
    void UpdateStatus();
    void ShowIcon(bool shown);

    void OnFirstFrame() override;

private:
    void StartListener();

    bool (*updateFunction)() = nullptr;
};

}  // namespace talvor
