/*
 * Launches a group of pooled projectiles at once, each with the same damage and warning. The aim
 * is taken when the weapon fires, so the hero can walk out of it.
 */
#include "combat/enemy_attacks/enemy_attack_drop.h"

#include "combat/enemy_attacks/enemy_bullet.h"

namespace talvor {

ENGINE_COMPONENT(EnemyAttackDrop);

void EnemyAttackDrop::Init(const std::string& path, float /*h*/, float /*d*/) {
    if (!NamesProjectile(path)) return;
    prefab = Load<Template>(path);
    Throws(prefab);
}

void EnemyAttackDrop::Fire(int64_t dam, float waitTime) {
    const Vec3 target = HeroPositionOr(Position() + Owner().Forward() * 5.0f);
    const auto drop = [&](Vec3 place) { TakeProjectile(prefab, place)->Get<EnemyBullet>()->Fire(dam, waitTime); };
    drop(target);
    // With a size of 5, the four others fall at 90, 180, 270 and 360 degrees, less `minusAngle`. A
    // size of 1 skips the loop and its division by zero.
    for (int i = 1; i < bulletSize; ++i)
        drop(target + Turned(kForward, 360.0f / float(bulletSize - 1) * float(i) - minusAngle) * bulletDistance);
}

}  // namespace talvor
