#pragma once

#include "combat/enemy_attacks/enemy_attack.h"

namespace talvor {

/// A ring of beams. The enemy turns after the hero until a second before their warning begins; they burn once it ends.
class EnemyAttackLaser : public EnemyAttack {
public:
    /// It warns for its own `waitTimer`, whatever `waitTime` is.
    void Fire(int64_t dam, float waitTime) override;
    void Stop() override;
    /// A beam has ended by itself.
    void Clean(Ref<Object> laser) { std::erase(lasers_, laser); }

    Asset<Template> prefab;
    int bulletSize = 1;
    float bulletDistance = 0, addHeight = 0;
    float waitTimer = 1;
    float minusAngle = 0;
    FIELDS(prefab, bulletSize, bulletDistance, addHeight, waitTimer, minusAngle);

private:
    void OnCreate() override { Throws(prefab); }
    Routine Shoot(int64_t attack, float warning);

    std::vector<Ref<Object>> lasers_;
};

}  // namespace talvor
