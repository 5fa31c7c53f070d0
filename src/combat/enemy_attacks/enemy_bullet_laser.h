#pragma once

#include "combat/enemy_attacks/enemy_bullet.h"

namespace engine {
class BoxCollider;
}

namespace talvor {

class EnemyAttackLaser;

/// A thin warning line that turns into a beam. The beam hurts again and again for as long as the hero stays in it.
class EnemyBulletLaser : public EnemyBullet {
public:
    using EnemyBullet::Fire;
    void Fire(int64_t dam, float waitTime) override { FireLaser(dam, waitTime, nullptr); }
    void FireLaser(int64_t dam, float waitTime, Ref<EnemyAttackLaser> from);
    void Stop() override;
    void OnContactEnter(Collider& other) override;

    float lifeTime = 1;  ///< It burns for half a second less.
    // Effects that play while their objects are active.
    Ref<Object> firePoint, line, laser;
    Ref<BoxCollider> boxCollider;
    bool desBytree = false;  ///< A tree puts it out.
    FIELDS(lifeTime, firePoint, line, laser, boxCollider, desBytree);

private:
    void Darken();
    Routine FireAnim(float waitTime);

    Ref<EnemyAttackLaser> weapon;
};

}  // namespace talvor
