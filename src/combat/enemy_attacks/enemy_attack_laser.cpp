/*
 * Turns the enemy for a while, then lays out pooled beams as children of the weapon. Each beam
 * runs its own warning and burning, and the weapon keeps a list so that it can end them early. A
 * beam that ends takes itself off that list through `Clean`.
 */
#include "combat/enemy_attacks/enemy_attack_laser.h"

#include "combat/enemy/enemy.h"
#include "combat/enemy_attacks/enemy_bullet_laser.h"

namespace talvor {
namespace {

constexpr float kSteadySeconds = 1;

}  // namespace

ENGINE_COMPONENT(EnemyAttackLaser);

void EnemyAttackLaser::Fire(int64_t dam, float /*waitTime*/) {
    Owner().Active(true);
    Stop();
    StartRoutine(&EnemyAttackLaser::Shoot, dam, waitTimer);
}

void EnemyAttackLaser::Stop() {
    StopRoutines();
    // The list is emptied before the loop because each beam's `Stop` calls `Clean`, which would
    // erase from the list being walked.
    for (Ref<Object> laser : std::exchange(lasers_, {}))
        if (laser) laser->Get<EnemyBullet>()->Stop();
}

Routine EnemyAttackLaser::Shoot(int64_t attack, float warning) {
    const Vec3 target = Position();
    // A `waitTimer` of 3 gives two seconds of turning; the default of 1 gives none.
    for (float t = 0; t < warning - kSteadySeconds; t += Clock::Delta()) {
        TurnTowards(Wielder(), HeroPositionOr(Position()));
        co_await NextFrame();
    }
    for (int i = 0; i < bulletSize; ++i) {
        const Quat heading = Euler(0, 360.0f / float(bulletSize) * float(i) - minusAngle, 0) * Owner().Rotation();
        const Vec3 place = target + heading * kForward * bulletDistance + kUp * addHeight;
        const Ref<Object> laser = TakeProjectile(prefab, place, heading);
        laser->Parent(Owner());
        laser->Get<EnemyBulletLaser>()->FireLaser(attack, warning, this);
        lasers_.push_back(laser);
    }
}

}  // namespace talvor
