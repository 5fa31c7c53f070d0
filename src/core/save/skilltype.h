#pragma once

#include "engine/core/enum.h"

namespace talvor {

// clang-format off
/// The kinds of passive skill and talent. The member names are part of the saved keys.
ENGINE_ENUM(Skilltype,
    攻击力 = 0, 攻击加成, 生命上限, 生命上限加成, 生命回复, 生命回复加成, 吸血比例, 吸血加成, 击杀恢复, 击杀恢复加成,
    攻击速度 = 10, 攻击速度加成, 暴击率, 暴击伤害, 攻击距离, 攻击距离加成, 伤害减免, 伤害减免加成, 附加伤害,
    附加伤害加成,
    秒杀 = 20, 躲避, 移动速度, 移动速度加成, 碰撞减免, 碰撞减免加成, 装备强化, 斜角数量, 子弹数量, 连射数量,
    穿透 = 30, 反弹怪物, 反弹障碍, 金币收益, 远程伤害, 近战伤害, 飞行伤害, 地面伤害, Boss伤害, 小怪伤害,
    宠物攻击 = 40, 宠物攻击速度, 宠物暴击, 宠物暴击伤害, end);
// clang-format on

}  // namespace talvor
