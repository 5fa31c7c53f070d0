#pragma once

#include "combat/enemy_attacks/enemy_bullet.h"

namespace engine {
class BoxCollider;
}

namespace talvor {

/// A marked row of thorns that shoot out of the ground one after another, and sink again.
class EnemyBulletThorn : public EnemyBullet {
public:
    using EnemyBullet::Fire;
    void Fire(int64_t dam) override;
    void Stop() override { StopRoutines(); }
    void OnReset() override;
    void OnContactEnter(Collider& other) override;

    Ref<Object> ring;    ///< The marker.
    float waitTime = 1;  ///< How long it shows.
    std::vector<Ref<BoxCollider>> gos;
    std::vector<Ref<Object>> bullet;  ///< An effect for each thorn.
    FIELDS(ring, waitTime, gos, bullet);

private:
    Routine FireAnim();
    void Raise(size_t index);
    void Sink(size_t index);
};

}  // namespace talvor
