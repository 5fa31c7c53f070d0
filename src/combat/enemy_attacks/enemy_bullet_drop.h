#pragma once

#include "combat/enemy_attacks/enemy_bullet.h"

namespace talvor {

/// A shell that hangs over a marked circle and then falls on it.
class EnemyBulletDrop : public EnemyBullet {
public:
    using EnemyBullet::Fire;
    void Fire(int64_t dam, float waitTime) override;
    void Stop() override { StopRoutines(); }
    void OnReset() override;

    Ref<Object> ring;  ///< The marker.
    // Effects that play while their objects are active.
    Ref<Object> bullet, Boom;
    float speed = 1;  ///< Falls a second.
    float HitRange = 2;
    FIELDS(ring, bullet, Boom, speed, HitRange);

private:
    Routine FireAnim(float waitTime);
};

}  // namespace talvor
