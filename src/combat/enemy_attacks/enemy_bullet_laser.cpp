/*
 * Runs one beam from its warning line to its return to the pool. The collider flickers while it
 * burns, and each new contact with the hero hurts him. `Stop` serves both the natural end and an
 * early one from the weapon.
 */
#include "combat/enemy_attacks/enemy_bullet_laser.h"

#include "combat/enemy_attacks/enemy_attack_laser.h"
#include "engine/physics/collider.h"

namespace talvor {
namespace {

constexpr float kUnlitSeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(EnemyBulletLaser);

void EnemyBulletLaser::FireLaser(int64_t dam, float waitTime, Ref<EnemyAttackLaser> from) {
    weapon = from;
    damage = dam;
    StopRoutines();
    Darken();
    StartRoutine(&EnemyBulletLaser::FireAnim, waitTime);
    Log("激光发射");
}

void EnemyBulletLaser::Stop() {
    Darken();
    // The beam leaves the weapon's list before it returns to the pool, so the weapon cannot later
    // stop it under another user. A beam launched through `Fire` has no weapon.
    if (weapon) weapon->Clean(Owner());
    GoBack();
}

void EnemyBulletLaser::Darken() {
    // Off to begin with, so the first flip in `FireAnim` switches it on.
    boxCollider->Enabled(false);
    for (Ref<Object> part : {firePoint, line, laser}) part->Active(false);
}

Routine EnemyBulletLaser::FireAnim(float waitTime) {
    firePoint->Active(true);
    line->Active(true);
    co_await Seconds(waitTime);
    line->Active(false);
    laser->Active(true);
    PlayClip();
    for (float t = 0; t < lifeTime - kUnlitSeconds; t += Clock::Delta()) {
        boxCollider->Enabled(!boxCollider->Enabled());  // Each time it comes on, the hero enters it anew.
        co_await NextFrame();
    }
    Stop();
}

void EnemyBulletLaser::OnContactEnter(Collider& other) {
    if (other.Owner().Name().find("Player") != std::string::npos)
        HurtHero();
    else if (desBytree && other.HasTag("Tree"))
        Stop();
}

}  // namespace talvor
