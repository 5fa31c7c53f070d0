#pragma once

#include "engine/core/enum.h"

namespace talvor {

ENGINE_ENUM(EnemyType, def, elite, boss);
ENGINE_ENUM(EnemyAttackType, combat, range, boss);
ENGINE_ENUM(EnemyMoveType, ground, flying);

/// Anything that the hero's blades, skills and pets can hit. Targets are found by the tag "Enemy".
struct ITakeDamage {
    virtual ~ITakeDamage() = default;

    virtual EnemyType GetEnemyType() = 0;
    virtual EnemyAttackType GetAttackType() = 0;
    virtual EnemyMoveType GetMoveType() = 0;

    /// Takes the fraction `minus` off its speed for `timer` seconds.
    virtual void MinusSpeed(float minus, float timer) = 0;
    /// `hurt` damage every `rate` seconds for `timer` seconds.
    virtual void PoisonMinus(float hurt, float rate, float timer) = 0;
    /// The target itself doubles a critical hit.
    virtual void TakeDamage(int hit, bool crit) = 0;
    /// Kills it at once.
    virtual void SecKill() = 0;
    /// Pushes it `pos` units away from the hero; with 0, the further the nearer it is.
    virtual void HitBack(float pos) = 0;
};

}  // namespace talvor
