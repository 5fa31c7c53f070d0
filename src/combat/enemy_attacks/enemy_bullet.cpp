/*
 * Common steps for the pooled enemy projectiles: hurting the hero, showing and sounding a hit,
 * switching the collider and going back to the pool.
 */
#include "combat/enemy_attacks/enemy_bullet.h"

#include "combat/hero/player_controller.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/collider.h"

namespace talvor {

ENGINE_COMPONENT(EnemyBullet);

void EnemyBullet::HurtHero() const {
    // There must be a hero, so call this only once he has been touched.
    PlayerController::_instance->BulletDamage(damage);
}

void EnemyBullet::ShowHit(Vec3 position) const {
    if (hit) Destroy(Spawn(hit, position, hit->Root().LocalRotation()), kLingerSeconds);
}

void EnemyBullet::PlayClip() const {
    SoundManager::instance()->PlaySound(audioClip);
}

void EnemyBullet::Arm(bool armed) {
    Get<Collider>()->Enabled(armed);
}

void EnemyBullet::GoBack() {
    // A return timer left running could send the projectile back again after its next launch.
    StopRoutines();
    GameObjectPool::instance->CollectObject(Owner());
}

Routine EnemyBullet::ReBackGo(float seconds) {
    co_await Seconds(seconds);
    GoBack();
}

}  // namespace talvor
