/*
 * Works out the attributes by adding the flat parts, adding the factors, and multiplying the two
 * sums where an attribute has factors. Because factors are added, 1 and 0.5 make 1.5, and a
 * further 0.5 makes 2 rather than 2.25. Nothing is cached, so a read reflects the fields as they
 * are at that moment; through LowLifeBonus, Attack also reads the hero's current hit points.
 */
#include "combat/hero/player_message.h"

#include "combat/hero/player_controller.h"
#include "engine/core/numbers.h"

namespace talvor {

using engine::SaturatingAdd;
using engine::ToInt;
using engine::ToInt64;

namespace {

/// Whole parts are added as integers before a factor is applied.
float Sum(int64_t base, int64_t equipment, int64_t talent = 0) {
    // Adding in 64 bits keeps int parts from overflowing; the float result is exact for whole
    // numbers up to 16777216 and may round beyond that.
    return float(base + equipment + talent);
}

float LowLifeBonus() {
    auto hero = PlayerController::_instance;
    // No bonus without a hero, and none while his maximum is still 0, which would otherwise be a
    // division by zero.
    if (PlayerMessage::Equi_LifeConverAttack <= 0 || !hero || hero->maxHP <= 0) return 0;
    // At 30 of 120 hit points the bonus is 1 - 0.25 = 0.75.
    return 1 - float(hero->curryHp) / float(hero->maxHP);
}

}  // namespace

float PlayerMessage::Attack() {
    // Flat parts of 100, 40 and 10 with factors of 0.25, 0.75, 1 and 0 give 150 * 2 = 300.
    return (Base_Attack() + Equi_Attack + Skill_Attack()) *
           (Equi_Add_Damage + LowLifeBonus() + Base_Attack_percent() + Equi_Attack_percent);
}

int64_t PlayerMessage::HP_Max() {
    return ToInt64((Base_HP_Max_percent() + Equi_HP_Max_percent) * Sum(Base_HP_Max(), Equi_HP_Max, Skill_HP_Max()));
}

int PlayerMessage::HP_Recover() {
    return ToInt((Base_HP_Recover_percent() + Equi_HP_Recover_percent + Skill_HP_Recover_percent()) *
                 Sum(Base_HP_Recover(), Equi_HP_Recover, Skill_HP_Recover()));
}

float PlayerMessage::Leech() {
    return (Base_Leech() + Equi_Leech + Skill_Leech()) * (Base_Leech_percent() + Equi_Leech_percent);
}

float PlayerMessage::Hp_Recover_byKill() {
    return (Base_Hp_Recover_byKill() + Equi_Hp_Recover_byKill) *
           (Base_Hp_Recover_byKill_percent() + Equi_Hp_Recover_byKill_percent);
}

float PlayerMessage::Attack_Speed() {
    return (Base_Attack_Speed() + Equi_Attack_Speed) *
           (Base_Attack_Speed_percent() + Equi_Attack_Speed_percent + Skill_Attack_Speed_percent());
}

float PlayerMessage::Crit() {
    return Base_Crit() + Equi_Crit + Skill_Crit();
}

float PlayerMessage::Crit_Damage() {
    return Base_Crit_Damage() + Equi_Crit_Damage + Skill_Crit_Damage();
}

float PlayerMessage::Attack_Distance() {
    // The temporary part stands outside the product: 2 + 10 * 1.5 = 17.
    return Temp_Distance + (Base_Attack_Distance() + Equi_Attack_Distance + Skill_Attack_Distance()) *
                               (Base_Attack_Distance_percent() + Equi_Attack_Distance_percent);
}

int PlayerMessage::Miss_Hurt() {
    return ToInt((Base_Miss_Hurt_percent() + Equi_Miss_Hurt_percent) *
                 Sum(Base_Miss_Hurt(), Equi_Miss_Hurt, Skill_Miss_Hurt()));
}

float PlayerMessage::Elude() {
    return Base_Elude() + Equi_Elude + Skill_Elude() + Skill_Equi_Elude;
}

float PlayerMessage::Move_Speed() {
    return (Base_Move_Speed() + Equi_Move_Speed + Skill_Move_Speed()) *
           (Base_Move_Speed_percent() + Equi_Move_Speed_percent);
}

int PlayerMessage::Add_Damage() {
    // Equi_Add_Damage is a flat part here but one of the factors in Attack, so changing it moves
    // both results.
    return ToInt((Equi_Add_Damage + float(Base_Add_Damage())) * (Base_Add_Damage_percent() + Equi_Add_Damage_percent));
}

float PlayerMessage::Seckill() {
    return Skill_Equi_Seckill;
}

int PlayerMessage::Minus_TrggerHurt() {
    return ToInt((Base_Minus_TrggerHurt_percent() + Equi_Minus_TrggerHurt_percent) *
                 Sum(Base_Minus_TrggerHurt(), Equi_Minus_TrggerHurt));
}

float PlayerMessage::Equipment_Addition() {
    return Base_Equipment_Addition() + Equi_Equipment_Addition;
}

float PlayerMessage::Coin_percent() {
    return Base_Coin_percent() + Equi_Coin_percent;
}

float PlayerMessage::Damage_Enemy() {
    return Base_Damage_Enemy() + Equi_Damage_Enemy;
}

float PlayerMessage::Damage_Boss() {
    return Base_Damage_Boss() + Equi_Damage_Boss;
}

float PlayerMessage::Damage_Ground() {
    return Base_Damage_Ground() + Equi_Damage_Ground;
}

float PlayerMessage::Damage_Fly() {
    return Base_Damage_Fly() + Equi_Damage_Fly;
}

float PlayerMessage::Damage_Near() {
    return Base_Damage_Near() + Equi_Damage_Near;
}

float PlayerMessage::Damage_Far() {
    return Base_Damage_Far() + Equi_Damage_Far;
}

int PlayerMessage::Bullet_Size() {
    // Saturating, so a huge count stops at the limit of int instead of wrapping round to a
    // negative one.
    return SaturatingAdd(Base_Bullet_Size(), Equi_Bullet_Size);
}

int PlayerMessage::DoubleShoot() {
    return SaturatingAdd(Base_DoubleShoot(), Equi_DoubleShoot);
}

int PlayerMessage::AngleShoot() {
    return SaturatingAdd(Base_AngleShoot(), Equi_AngleShoot);
}

bool PlayerMessage::Impale() {
    // One source above 0 is enough; the size of the count makes no difference.
    return Base_Impale() > 0 || Equi_Impale > 0;
}

bool PlayerMessage::Bounce_Enemy() {
    return Base_Bounce_Enemy() > 0 || Equi_Bounce_Enemy > 0;
}

bool PlayerMessage::Bounce_Wall() {
    return Base_Bounce_Wall() > 0 || Equi_Bounce_Wall > 0;
}

float PlayerMessage::Stun_Percent() {
    return Skill_Equi_Stun_Percent;
}

float PlayerMessage::Stun_Timer() {
    return Skill_Equi_Stun_Timer;
}

}  // namespace talvor
