#pragma once

#include "combat/enemy/enemy.h"

namespace talvor {

/// An enemy of the opening story: already wounded, weak, and without a spawn point. It takes its ranges from its
/// template, thinks every frame, and is destroyed rather than pooled.
class TempEnemy : public Enemy {
public:
    using Enemy::InitEnemy;
    void InitEnemy(int level, Ref<EnemySpwaner> spwaner, int coin, int gem, int ston, bool isSplite) override;

    EnemyType GetEnemyType() override { return EnemyType::def; }
    EnemyAttackType GetAttackType() override { return EnemyAttackType::combat; }
    EnemyMoveType GetMoveType() override { return EnemyMoveType::ground; }
    void Die() override;

    void OnStep() override {}
    void OnFrame() override { Act(track_Distance); }

    Event<> action_Die;

private:
    void UpdatePresence() override;
};

}  // namespace talvor
