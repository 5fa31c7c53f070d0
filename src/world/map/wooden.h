#pragma once

#include "combat/enemy/take_damage.h"
#include "core/prelude.h"

namespace talvor {

/// A practice prop: it shows the damage of every hit and never falls. Running into it hurts.
class Wooden : public Behaviour, public ITakeDamage {
public:
    EnemyType type = EnemyType::def;
    EnemyAttackType attackType = EnemyAttackType::combat;
    EnemyMoveType moveType = EnemyMoveType::ground;
    FIELDS(type, attackType, moveType);

    EnemyType GetEnemyType() override { return type; }
    EnemyAttackType GetAttackType() override { return attackType; }
    EnemyMoveType GetMoveType() override { return moveType; }
    void TakeDamage(int hit, bool crit) override;
    void SecKill() override;
    void MinusSpeed(float, float) override {}
    void PoisonMinus(float, float, float) override {}
    void HitBack(float) override {}

    void OnContactEnter(Collider& other) override;
};

}  // namespace talvor
