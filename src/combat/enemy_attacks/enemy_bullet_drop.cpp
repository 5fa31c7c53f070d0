/*
 * Runs a falling shell as one routine: marker and shell appear, the warning passes, the shell
 * drops, and the explosion checks for the hero once. Damage goes by distance rather than by a
 * collider.
 */
#include "combat/enemy_attacks/enemy_bullet_drop.h"

#include "combat/enemy_attacks/enemy_attack.h"
#include "combat/hero/player_controller.h"

namespace talvor {
namespace {

constexpr float kHeight = 6;

}  // namespace

ENGINE_COMPONENT(EnemyBulletDrop);

void EnemyBulletDrop::OnReset() {
    for (Ref<Object> part : {ring, bullet, Boom}) part->Active(false);
}

void EnemyBulletDrop::Fire(int64_t dam, float waitTime) {
    damage = dam;
    StartRoutine(&EnemyBulletDrop::FireAnim, waitTime);
}

Routine EnemyBulletDrop::FireAnim(float waitTime) {
    const Vec3 target = Position(), start = target + kUp * kHeight;
    ring->Position(target + kUp * kMarkerLift);
    bullet->Position(start);
    ring->Active(true);
    bullet->Active(true);
    co_await Seconds(waitTime);
    for (float t = 0; t < 1;) {
        // `speed` is a rate, so 2 makes the fall last half a second.
        t += Clock::Delta() * speed;
        bullet->Position(Lerp(start, target, t));
        co_await NextFrame();
    }

    OnReset();
    Boom->Active(true);
    PlayClip();
    // Measured at the moment of landing, so a hero who has left the circle by then is unhurt.
    if (HeroWithin(HitRange, target)) PlayerController::_instance->TakeDamage(damage);
    co_await ReBackGo(kLingerSeconds);
}

}  // namespace talvor
