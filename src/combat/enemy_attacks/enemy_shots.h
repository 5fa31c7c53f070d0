#pragma once

#include "combat/enemy_attacks/enemy_bullet.h"

// The two projectiles that fly.
namespace talvor {

/// Flies straight on until it touches something.
class EnemyBulletLine : public EnemyBullet {
public:
    using EnemyBullet::Fire;
    void Fire(int64_t dam) override;
    void OnReset() override;
    void OnStep() override;
    void OnContactEnter(Collider& other) override;

    float moveSpeed = 5;
    FIELDS(moveSpeed);

private:
    float speed = 0;
};

/// Sinks to the hero's height over a fixed distance, and flies on through him.
class EnemyBulletCurve : public EnemyBullet {
public:
    using EnemyBullet::Fire;
    void Fire(int64_t dam) override;
    void OnReset() override;
    void OnStep() override;
    void OnContactEnter(Collider& other) override;

    float moveSpeed = 5;  ///< Flights a second.
    float lifeTime = 5;
    float attackDistance = 0;
    FIELDS(moveSpeed, lifeTime, attackDistance);

private:
    void Burst(Vec3 position);

    Vec3 startPos, centerPos, endPos;
    float timer = 0;
    bool startfly = false;
};

}  // namespace talvor
