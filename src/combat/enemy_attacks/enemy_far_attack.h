#pragma once

#include "combat/enemy_attacks/enemy_attack.h"

namespace engine {
struct Sound;
}

namespace talvor {

/// Marks the place where the hero stands and throws a shell at it. Between shots its object is switched off.
class EnemyFarAttack : public EnemyAttack {
public:
    void Fire(int64_t dam, float waitTime) override;
    void Stop() override;
    void OnLateFrame() override;

    // Effects that play while their objects are active.
    Ref<Object> fire, bullet, Boom;
    Ref<Object> range;  ///< The marker.
    float HitRange = 2;
    float flySpeed = 1;  ///< Flights a second.
    Asset<Sound> clip_fire, clip_boom;
    FIELDS(fire, bullet, Boom, range, HitRange, flySpeed, clip_fire, clip_boom);

private:
    void OnCreate() override { HideParts(); }
    void HideParts();
    Routine Shoot(int64_t damage, float waitTime);

    Vec3 target;
};

}  // namespace talvor
