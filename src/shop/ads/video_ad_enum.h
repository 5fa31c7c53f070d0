#pragma once

#include "engine/core/enum.h"

namespace talvor {

// clang-format off
/// The placements of rewarded videos: what the player is watching for.
ENGINE_ENUM(VideoAdEnum,
    RELOAD_SKILL = 0, TAKEALL_SKILL = 1, REVIVAL = 2, DOUBLE_COIN = 3, BUFF_Attack = 4, BUFF_Coin = 5,
    BUFF_Magnet = 6, UPDATE_SKILL_Attack = 7, UPDATE_SKILL_Attack_Speed = 8, UPDATE_SKILL_Move_Speed = 9,
    UPDATE_SKILL_Talvor_Size = 10, UPDATE_SKILL_Crit = 11, UPDATE_SKILL_Ice_Size = 12, UPDATE_SKILL_Ice_Time = 13,
    UPDATE_SKILL_Poison_Size = 14, UPDATE_SKILL_Poison_Hurt = 15, UPDATE_SKILL_Life = 16, FREE_Coin = 17,
    FREE_Roll = 18, FREE_BOX_Min = 19, FREE_BOX_Plus = 20, FREE_HOME_Coin = 21, FREE_HOME_Gem = 22,
    FREE_HOME_Key_Min = 23, FREE_HOME_Key_Max = 24, FREE_HOME_Mat_Weapon = 25, FREE_HOME_Mat_Cloth = 26,
    FREE_HOME_Mat_Ring = 27, FREE_HOME_Mat_Pet = 28, FREE_HOME_Exp = 29, FREE_Exp = 30, BOSS_Box = 31,
    Enemy_Box = 32, FREE_Double_EXP = 33, FLY_Double_Reward = 34, MINUS_SPWAN_TIME = 35, DOUBLE_BOSS_Mat = 36,
    TALVOR_SKILL_COOL = 37, DOUBLE_SIGNIN = 38, BOSS_Box_All = 39, BOSS_Box_Ref = 40, BOSS_Box_Double = 41);
// clang-format on

}  // namespace talvor
