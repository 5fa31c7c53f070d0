/*
 * Moves two kinds of pooled projectile, one straight ahead and one along a curve. A reset leaves
 * both still and with their colliders off, so they can be laid out before `Fire` sets them going.
 * Each flight also has a time limit, after which it returns to the pool without a hit.
 */
#include "combat/enemy_attacks/enemy_shots.h"

#include "combat/enemy_attacks/enemy_attack.h"
#include "core/effects/bezier_utils.h"
#include "engine/physics/collider.h"

namespace talvor {
namespace {

constexpr float kLongestFlight = 5;

}  // namespace

ENGINE_COMPONENT(EnemyBulletLine);
ENGINE_COMPONENT(EnemyBulletCurve);

void EnemyBulletLine::OnReset() {
    speed = 0;
    Arm(false);
}

void EnemyBulletLine::Fire(int64_t dam) {
    Owner().Active(true);
    damage = dam;
    speed = moveSpeed;
    Arm(true);
    // An old return timer would cut the new flight short.
    StopRoutines();
    StartRoutine(ReBackGo(kLongestFlight));
}

void EnemyBulletLine::OnStep() {
    Owner().Translate(kForward * (speed * Clock::Delta()));
}

// Whatever it touches ends the flight, but only the hero is hurt and sets off the sound.
void EnemyBulletLine::OnContactEnter(Collider& other) {
    if (other.HasTag("Player")) {
        HurtHero();
        PlayClip();
    }
    ShowHit(Position());
    Arm(false);
    GoBack();
}

void EnemyBulletCurve::OnReset() {
    startfly = false;
    Arm(false);
}

void EnemyBulletCurve::Fire(int64_t dam) {
    startPos = Position();
    const Vec3 ahead = startPos + Owner().Forward() * attackDistance;
    centerPos = Lerp(startPos, ahead, 0.5f);
    // The curve ends at the hero's height but not at his place: with an `attackDistance` of 10 it
    // bends at 5 ahead and ends 10 ahead.
    endPos = WithY(ahead, HeroPositionOr(ahead).y);
    timer = 0;
    damage = dam;
    startfly = true;
    Arm(true);
    StartRoutine(ReBackGo(lifeTime));
}

void EnemyBulletCurve::OnStep() {
    if (!startfly) return;
    // `moveSpeed` counts flights a second, so 2 reaches the end in half a second.
    timer += Clock::Delta() * moveSpeed;
    Position(BezierUtils::CalculateCubicBezierPoint(timer, startPos, centerPos, endPos));
    if (timer > 1) Burst(endPos);
}

void EnemyBulletCurve::OnContactEnter(Collider& other) {
    if (other.HasTag("Player")) {
        // The hero does not stop it; it flies on to its end, a tree or a wall.
        HurtHero();
        ShowHit(other.Position());
    } else if (other.HasTag("Tree")) {
        Burst(other.Position());
    } else if (other.HasTag("Wall")) {
        Burst(Position());
    } else {
        // Other contacts leave the flight alone and make no sound.
        return;
    }
    PlayClip();
}

void EnemyBulletCurve::Burst(Vec3 position) {
    ShowHit(position);
    // Clears `startfly`, so that `OnStep` cannot burst it a second time.
    OnReset();
    GoBack();
}

}  // namespace talvor
