/*
 * Holds the parts of the hero's attributes as static members, so equipment, skills and combat code
 * share one set. Writers assign the Equi_ and Skill_Equi_ fields directly and nothing is announced
 * from here, so PlayerController has to run ChangeProperty before its own copies follow. The Base_
 * and Skill_ names bound to SetInfo are references that store nothing themselves; a write through
 * one goes to the saved property. Each plain static field is also named in the RUN_STATICS list
 * below its group, and a new field needs the same entry.
 */
#pragma once

#include <cstdint>

#include "core/save/set_info.h"
#include "engine/core/run_statics.h"

namespace talvor {

/// The hero's attribute sheet. Every read works an attribute out afresh from four parts: the saved base values that
/// passive skills raise (`Base_`), the saved talent values (`Skill_`), the worn items' attributes (`Equi_`) and the
/// worn items' skills (`Skill_Equi_`). A `_percent` part is a factor, and nothing is clamped.
class PlayerMessage {
public:
    // While Equi_LifeConverAttack is above 0, the result changes with the hero's hit points, so
    // two reads may differ although no equipment changed. The hero's mAttack is a snapshot from
    // his last ChangeProperty.
    static float Attack();
    // The hero does not read this at each blow; he keeps maxHP and adjusts it through
    // ChangeMaximum when equipment, skills or the weapon change.
    static int64_t HP_Max();
    static int HP_Recover();  ///< Each second.
    // A share of attack that one healing attack gives back: 0.25 with an attack of 200 heals 50.
    static float Leech();
    // Also a share of attack, which the hero multiplies by a further 0.6 when he heals from a
    // kill.
    static float Hp_Recover_byKill();
    // The hero adds his rage bonus to a copy of this and passes the sum to the animator as its
    // speed.
    static float Attack_Speed();
    // A plain sum without a factor, as are the critical damage and the dodge chance.
    static float Crit();
    static float Crit_Damage();
    static float Attack_Distance();
    // Comes after the separate bullet or contact reduction, and before the dodge roll and the
    // hero's hurtPercent.
    static int Miss_Hurt();  ///< Taken off every blow.
    // Rolled only for blows that are larger than Miss_Hurt.
    static float Elude();    ///< The chance to dodge.
    // Copied by both ChangeProperty and ChangeSkill, so a talent reaches the hero's speed without
    // a change of equipment.
    static float Move_Speed();
    static int Add_Damage();
    static float Seckill();
    static int Minus_TrggerHurt();
    static float Equipment_Addition();
    static float Coin_percent();
    static float Damage_Enemy();
    static float Damage_Boss();
    static float Damage_Ground();
    static float Damage_Fly();
    static float Damage_Near();
    static float Damage_Far();
    // When this differs from the hero's copy, ChangeProperty rebuilds his weapon.
    static int Bullet_Size();
    static int DoubleShoot();
    static int AngleShoot();
    static bool Impale();
    // Answers only yes or no; the number to use comes from PlayerController::Equi_Bounce_Enemy.
    static bool Bounce_Enemy();
    static bool Bounce_Wall();
    static float Stun_Percent();
    static float Stun_Timer();

    // The saved parts are properties: `Base_Attack()`, `Base_Attack(150)`, `Base_Attack.Add(50)`.
    static constexpr auto& Base_Attack = SetInfo::Attack;
    // Added to the matching Equi_ factor, which starts at 0, so the neutral 1 has to come from
    // this side: 1 and 0.25 give 1.25. If all the factors of an attribute add up to 0, the
    // attribute itself becomes 0.
    static constexpr auto& Base_Attack_percent = SetInfo::Attack_percent;
    static constexpr auto& Base_HP_Max = SetInfo::HP_Max;
    static constexpr auto& Base_HP_Max_percent = SetInfo::HP_Max_percent;
    static constexpr auto& Base_HP_Recover = SetInfo::HP_Recover;
    static constexpr auto& Base_HP_Recover_percent = SetInfo::HP_Recover_percent;
    static constexpr auto& Base_Leech = SetInfo::Leech;
    static constexpr auto& Base_Leech_percent = SetInfo::Leech_percent;
    static constexpr auto& Base_Hp_Recover_byKill = SetInfo::Hp_Recover_byKill;
    static constexpr auto& Base_Hp_Recover_byKill_percent = SetInfo::Hp_Recover_byKill_percent;
    static constexpr auto& Base_Attack_Speed = SetInfo::Attack_Speed;
    static constexpr auto& Base_Attack_Speed_percent = SetInfo::Attack_Speed_percent;
    static constexpr auto& Base_Crit = SetInfo::Crit;
    static constexpr auto& Base_Crit_Damage = SetInfo::Crit_Damage;
    static constexpr auto& Base_Attack_Distance = SetInfo::Attack_Distance;
    static constexpr auto& Base_Attack_Distance_percent = SetInfo::Attack_Distance_percent;
    static constexpr auto& Base_Miss_Hurt = SetInfo::Miss_Hurt;
    static constexpr auto& Base_Miss_Hurt_percent = SetInfo::Miss_Hurt_percent;
    static constexpr auto& Base_Add_Damage = SetInfo::Add_Damage;
    static constexpr auto& Base_Add_Damage_percent = SetInfo::Add_Damage_percent;
    static constexpr auto& Base_Seckill = SetInfo::Seckill;
    static constexpr auto& Base_Elude = SetInfo::Elude;
    static constexpr auto& Base_Move_Speed = SetInfo::Move_Speed;
    static constexpr auto& Base_Move_Speed_percent = SetInfo::Move_Speed_percent;
    static constexpr auto& Base_Minus_TrggerHurt = SetInfo::Minus_TrggerHurt;
    static constexpr auto& Base_Minus_TrggerHurt_percent = SetInfo::Minus_TrggerHurt_percent;
    static constexpr auto& Base_Equipment_Addition = SetInfo::Equipment_Addition;
    static constexpr auto& Base_AngleShoot = SetInfo::AngleShoot;
    static constexpr auto& Base_Bullet_Size = SetInfo::Bullet_Size;
    static constexpr auto& Base_DoubleShoot = SetInfo::DoubleShoot;
    // Read as a count but tested only for being above 0, like the two bounce values below.
    static constexpr auto& Base_Impale = SetInfo::Impale;
    static constexpr auto& Base_Bounce_Enemy = SetInfo::Bounce_Enemy;
    static constexpr auto& Base_Bounce_Wall = SetInfo::Bounce_Wall;
    static constexpr auto& Base_Coin_percent = SetInfo::Coin_percent;
    static constexpr auto& Base_Damage_Far = SetInfo::Damage_Far;
    static constexpr auto& Base_Damage_Near = SetInfo::Damage_Near;
    static constexpr auto& Base_Damage_Fly = SetInfo::Damage_Fly;
    static constexpr auto& Base_Damage_Ground = SetInfo::Damage_Ground;
    static constexpr auto& Base_Damage_Boss = SetInfo::Damage_Boss;
    static constexpr auto& Base_Damage_Enemy = SetInfo::Damage_Enemy;

    // The talent values mostly join the flat sum, where the base and equipment factors then
    // multiply them: a talent of 10 under a factor of 1.5 is worth 15.
    static constexpr auto& Skill_Attack = SetInfo::Skill_Attack;
    static constexpr auto& Skill_HP_Max = SetInfo::Skill_HP_Max;
    static constexpr auto& Skill_HP_Recover = SetInfo::Skill_HP_Recover;
    // One of the two talent values that are factors; the other belongs to attack speed. Both are
    // added to the base and equipment factors.
    static constexpr auto& Skill_HP_Recover_percent = SetInfo::Skill_HP_Recover_percent;
    static constexpr auto& Skill_Leech = SetInfo::Skill_Leech;
    static constexpr auto& Skill_Attack_Speed = SetInfo::Skill_Attack_Speed;
    static constexpr auto& Skill_Attack_Speed_percent = SetInfo::Skill_Attack_Speed_percent;
    static constexpr auto& Skill_Crit = SetInfo::Skill_Crit;
    static constexpr auto& Skill_Crit_Damage = SetInfo::Skill_Crit_Damage;
    static constexpr auto& Skill_Attack_Distance = SetInfo::Skill_Attack_Distance;
    static constexpr auto& Skill_Miss_Hurt = SetInfo::Skill_Miss_Hurt;
    static constexpr auto& Skill_Seckill = SetInfo::Skill_Seckill;
    static constexpr auto& Skill_Elude = SetInfo::Skill_Elude;
    static constexpr auto& Skill_Move_Speed = SetInfo::Skill_Move_Speed;

    // Written by `EquipmentManager::UpdatePlayerProperty`.
    static inline float Equi_Attack = 0, Equi_Attack_percent = 0, Equi_Add_Damage = 0, Equi_Add_Damage_percent = 0;
    // Only its sign is used. The size of the bonus comes from the missing share of hit points, so
    // 0.1 and 5 have the same effect.
    static inline float Equi_LifeConverAttack = 0;  ///< Above 0, attack grows as hit points fall.
    static inline float Equi_Attack_Speed = 0, Equi_Attack_Speed_percent = 0;
    static inline float Equi_Attack_Distance = 0, Equi_Attack_Distance_percent = 0;
    static inline float Equi_Crit = 0, Equi_Crit_Damage = 0, Equi_Seckill = 0;
    static inline float Equi_Damage_Far = 0, Equi_Damage_Near = 0, Equi_Damage_Fly = 0;
    static inline float Equi_Damage_Ground = 0, Equi_Damage_Boss = 0, Equi_Damage_Enemy = 0;
    RUN_STATICS(Equi_Attack, Equi_Attack_percent, Equi_Add_Damage, Equi_Add_Damage_percent, Equi_LifeConverAttack,
                Equi_Attack_Speed, Equi_Attack_Speed_percent, Equi_Attack_Distance, Equi_Attack_Distance_percent,
                Equi_Crit, Equi_Crit_Damage, Equi_Seckill, Equi_Damage_Far, Equi_Damage_Near, Equi_Damage_Fly,
                Equi_Damage_Ground, Equi_Damage_Boss, Equi_Damage_Enemy);

    // Whole numbers, which are added to the base and talent parts in 64 bits before a factor turns
    // the sum into a float.
    static inline int Equi_HP_Max = 0, Equi_HP_Recover = 0, Equi_Miss_Hurt = 0;
    static inline float Equi_HP_Max_percent = 0, Equi_HP_Recover_percent = 0, Equi_Miss_Hurt_percent = 0;
    static inline float Equi_Leech = 0, Equi_Leech_percent = 0;
    static inline float Equi_Hp_Recover_byKill = 0, Equi_Hp_Recover_byKill_percent = 0;
    // Subtracted ahead of Miss_Hurt: a bullet of 40 with 10 here and a Miss_Hurt of 5 comes to 25.
    static inline int Equi_Minus_BulletHurt = 0, Equi_Minus_TrggerHurt = 0;  ///< Taken off bullet and contact damage.
    static inline float Equi_Minus_TrggerHurt_percent = 0, Equi_Elude = 0;
    static inline float Equi_Move_Speed = 0, Equi_Move_Speed_percent = 0;
    static inline float Equi_Equipment_Addition = 0, Equi_Coin_percent = 0;
    RUN_STATICS(Equi_HP_Max, Equi_HP_Recover, Equi_Miss_Hurt, Equi_HP_Max_percent, Equi_HP_Recover_percent,
                Equi_Miss_Hurt_percent, Equi_Leech, Equi_Leech_percent, Equi_Hp_Recover_byKill,
                Equi_Hp_Recover_byKill_percent, Equi_Minus_BulletHurt, Equi_Minus_TrggerHurt,
                Equi_Minus_TrggerHurt_percent, Equi_Elude, Equi_Move_Speed, Equi_Move_Speed_percent,
                Equi_Equipment_Addition, Equi_Coin_percent);

    // The hero copies these in ChangeProperty and adds the Skill_Equi_ fields of the same name at
    // each read.
    static inline int Equi_Talvor_Size = 0, Equi_Knife_Size = 0;  ///< Blades of the ring, extra blades of the fan.
    static inline int Equi_AngleShoot = 0, Equi_Bullet_Size = 0, Equi_DoubleShoot = 0;
    static inline int Equi_SidesShoot = 0, Equi_BackShoot = 0, Equi_Impale = 0;
    // Kept as floats although the hero uses the first as a whole number, which ChangeProperty gets
    // through ToInt.
    static inline float Equi_Bounce_Enemy = 0, Equi_Bounce_Wall = 0;
    static inline bool Equi_TraceEnemy = false;
    RUN_STATICS(Equi_Talvor_Size, Equi_Knife_Size, Equi_AngleShoot, Equi_Bullet_Size, Equi_DoubleShoot, Equi_SidesShoot,
                Equi_BackShoot, Equi_Impale, Equi_Bounce_Enemy, Equi_Bounce_Wall, Equi_TraceEnemy);

    // Written by the skills of the worn items.
    static inline int Skill_Equi_Talvor_Size = 0, Skill_Equi_Knife_Size = 0, Skill_Equi_Bounce_Enemy = 0;
    // Joins the dodge chance directly, beside the base, equipment and talent parts.
    static inline float Skill_Equi_Elude = 0;
    // The hero holds a copy, so a new value reaches his Seckill field only with the next
    // ChangeProperty.
    static inline float Skill_Equi_Seckill = 0;  ///< The chance that a hit kills a normal enemy outright.
    static inline float Skill_Equi_Stun_Percent = 0, Skill_Equi_Stun_Timer = 0;
    static inline float Skill_Equi_Gold_Percent = 0;   ///< The chance that a kill's coins are doubled.
    // Read at each blow and not copied, so switching it takes effect from the next one.
    static inline bool Skill_Equi_invincible = false;  ///< Damage is shown and announced, but not taken.
    RUN_STATICS(Skill_Equi_Talvor_Size, Skill_Equi_Knife_Size, Skill_Equi_Bounce_Enemy, Skill_Equi_Elude,
                Skill_Equi_Seckill, Skill_Equi_Stun_Percent, Skill_Equi_Stun_Timer, Skill_Equi_Gold_Percent,
                Skill_Equi_invincible);

    // Not scaled by the distance factors, so adding 2 here lengthens the reach by exactly 2
    // whatever the equipment.
    static inline float Temp_Distance = 0;  ///< Added to `Attack_Distance`.
    RUN_STATICS(Temp_Distance);
};

}  // namespace talvor
