#pragma once

#include "combat/enemy_attacks/enemy_attack.h"

namespace talvor {

/// Drops one projectile on the hero and the rest on a ring round him.
class EnemyAttackDrop : public EnemyAttack {
public:
    void Init(const std::string& path, float h, float d) override;
    void Fire(int64_t dam, float waitTime) override;
    void Stop() override { StopRoutines(); }

    Asset<Template> prefab;
    int bulletSize = 1;
    float bulletDistance = 0;  ///< The ring's radius.
    float minusAngle = 0;
    FIELDS(prefab, bulletSize, bulletDistance, minusAngle);

private:
    void OnCreate() override { Throws(prefab); }
};

}  // namespace talvor
