#pragma once

#include "engine/core/enum.h"

namespace talvor {

/// How an item is stored: 装备 as one bag record for each item, 装备碎片 as one stack for each id, the rest not at all.
ENGINE_ENUM(ItemsType, 装备, 装备碎片, 金币, 钻石, 宝石, 技能碎片_0);
/// Where an item lies: in a worn slot, the bag or the material list.
ENGINE_ENUM(BagItemType, 穿戴装备, 背包装备, 背包材料);
/// Only weapons (武器), clothes (衣服), rings (戒指) and pets (宠物) can be worn.
ENGINE_ENUM(EquipmentType, None, 武器, 衣服, 护手, 戒指, 法宝, 宠物, 项链, 腰带, 鞋子);
/// White, green, blue, purple, gold, red, black, immortal.
ENGINE_ENUM(EquipmentQuality, 白, 绿, 蓝, 紫, 金, 红, 黑, 仙);
ENGINE_ENUM(AttributeType, 攻击力, 血量, 暴击, 暴击伤害, 移动速度, 吸血, 击杀恢复, 碰撞减免, 装备强化, 反弹怪物,
            反弹障碍, 攻击距离, 攻击速度, 子弹数量, 连发数量, 对角数量, 附加伤害, 秒杀几率, 穿刺, 躲避, 伤害减免,
            生命恢复, 金币收益, 远程伤害, 近战伤害, 飞行伤害, 地面伤害, Boss伤害, 小怪伤害, 增加攻击, 宠物攻击,
            宠物攻速, 宠物暴击, 宠物暴击伤害, 追踪敌人, 攻击速度加成, 生命越低伤害越高, 生命上限加成, 两侧弹道,
            后方弹道, 子弹抗性, 水晶剑气, 恶魔斩击, 手里剑弹射);
/// What a level adds to an attribute: its step, that share of its level-1 value, that share of its current value.
ENGINE_ENUM(GrowthType, add, multiply, multiplyCurry, none);
/// A ring of light blades, a fan of heavy blades, one blade that bounces.
ENGINE_ENUM(WeaponType, Light, Weight, Cycle);

inline constexpr int kQualityCount = 8;
/// How many items of one id compose into one of the next quality.
inline constexpr int kComposeInputs = 3;

/// Everything that the player can own or be paid has an item id. Equipment is its family's id + 100 x variant +
/// quality, so the next quality is id + 1.
namespace item_id {

inline constexpr int kExperience = 999;
inline constexpr int kCoins = 10000;
inline constexpr int kGems = 10001;
inline constexpr int kStone = 10002;
inline constexpr int kSmallKey = 10003;
inline constexpr int kBigKey = 10004;
inline constexpr int kTalentPoint = 10005;
inline constexpr int kWeaponFragment = 10100;
inline constexpr int kClothesFragment = 10101;
inline constexpr int kRingFragment = 10102;
inline constexpr int kPetFragment = 10103;
inline constexpr int kWeapons = 20000;
inline constexpr int kClothes = 30000;
inline constexpr int kRings = 40000;
inline constexpr int kPets = 50000;
inline constexpr int kEggs = 60000;
/// Stands for a random weapon of quality 6 in the sign-in; never granted as such.
inline constexpr int kAnyWeapon = 99999;

constexpr bool IsEquipment(int id) {
    return id >= kWeapons && id < kEggs;
}

constexpr int Egg(int quality, int kind) {
    return kEggs + 100 * quality + kind;
}

constexpr int PetOfEgg(int egg) {
    return kPets + 100 * (egg % 10) + (egg - kEggs) / 100;
}

}  // namespace item_id

/// The worn slots.
namespace slot {

inline constexpr int kWeapon = 0;
inline constexpr int kClothes = 1;
inline constexpr int kLeftRing = 2;
inline constexpr int kRightRing = 3;
inline constexpr int kLeftPet = 4;
inline constexpr int kRightPet = 5;
inline constexpr int kCount = 6;

}  // namespace slot

}  // namespace talvor
