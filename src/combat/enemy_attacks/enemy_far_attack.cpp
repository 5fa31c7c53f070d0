/*
 * Fires one shell at a time with parts that belong to the weapon, not to the pool. `Fire` fixes
 * the target, and a single routine then runs the warning, the flight and the explosion.
 * `OnLateFrame` holds the marker and the explosion at that target while the weapon moves with its
 * enemy.
 */
#include "combat/enemy_attacks/enemy_far_attack.h"

#include "combat/hero/player_controller.h"
#include "core/sound/sound_manager.h"

namespace talvor {
namespace {

constexpr float kLingerSeconds = 2;

}  // namespace

ENGINE_COMPONENT(EnemyFarAttack);

void EnemyFarAttack::Fire(int64_t dam, float waitTime) {
    StopRoutines();  // The last shot would otherwise put the weapon away in the middle of this one.
    HideParts();
    Owner().Active(true);
    // Taken once, before the warning, so the hero has `waitTime` plus the flight to get away.
    target = HeroPositionOr(Position());
    StartRoutine(&EnemyFarAttack::Shoot, dam, waitTime);
}

void EnemyFarAttack::Stop() {
    StopRoutines();
    // The parts keep their own active state here; the next `Fire` hides them before it switches
    // the weapon on.
    Owner().Active(false);
}

void EnemyFarAttack::HideParts() {
    for (Ref<Object> part : {fire, bullet, Boom, range}) part->Active(false);
}

// These stay on the ground however the enemy moves.
void EnemyFarAttack::OnLateFrame() {
    if (range->Active()) range->Position(target + kUp * kMarkerLift);
    if (Boom->Active()) Boom->Position(target);
}

Routine EnemyFarAttack::Shoot(int64_t damage, float waitTime) {
    range->Active(true);
    co_await Seconds(waitTime);

    // Read after the warning, so the shell leaves from where the enemy has got to by then.
    const Vec3 start = fire->Position();
    bullet->Position(start);
    fire->Active(true);
    bullet->Active(true);
    SoundManager::instance()->PlaySound(clip_fire);
    for (float t = 0; t < 1;) {
        // A `flySpeed` of 2 crosses any distance in half a second.
        t += Clock::Delta() * flySpeed;
        bullet->Position(Lerp(start, target, t));
        co_await NextFrame();
    }

    HideParts();
    // Placed before it is switched on, because switching it on starts the effect.
    Boom->Position(target);
    Boom->Active(true);
    SoundManager::instance()->PlaySound(clip_boom);
    if (HeroWithin(HitRange, target)) PlayerController::_instance->BulletDamage(damage);
    co_await Seconds(kLingerSeconds);
    Owner().Active(false);
}

}  // namespace talvor
