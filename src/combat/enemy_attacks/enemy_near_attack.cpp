/*
 * Carries out close attacks, two of which move the enemy itself. `Fire` stores the target and the
 * reach, shows the warnings and starts `Attack`, which waits and then runs the chosen pattern. The
 * warnings are moved each late frame and hidden once the pattern ends, or on `Stop` or disabling.
 * The hero's position is not read again for a leap or a charge, so he can dodge both.
 */
#include "combat/enemy_attacks/enemy_near_attack.h"

#include "combat/enemy/enemy.h"
#include "combat/hero/player_controller.h"
#include "engine/render/particles.h"

namespace talvor {
namespace {

constexpr float kBlowHalfAngle = 15;
constexpr float kLeapRate = 2, kChargeRate = 3;
constexpr float kAimSeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(EnemyNearAttack);

void EnemyNearAttack::Fire(int64_t dam, float waitTime) {
    // The height comes from the enemy's starting point, so a leap does not end above or below it
    // when the hero stands at another level.
    targetPos = WithY(HeroPositionOr(Position()), Wielder().Get<Enemy>()->startpos.y);
    attack_Distance = Wielder().Get<Enemy>()->attack_Distance;
    if (buildRedPanel) ShowRedPanel();
    Replay(landing);
    StartRoutine(&EnemyNearAttack::Attack, dam, waitTime);
}

void EnemyNearAttack::Stop() {
    StopRoutines();
    // A charge that is cut short never reaches its own call to stop the particles.
    if (ps) ps->Stop();
    HideWarnings();
}

void EnemyNearAttack::ShowRedPanel() {
    // Built on first use and kept for later attacks; `OnDestroy` removes it.
    if (!redPanel) {
        redPanel = NewObject("RedPanel");
        const Ref<SpriteRenderer> square = redPanel->Add<SpriteRenderer>();
        square->facing = Facing::Ground;
        square->material = redMaterial;
        redPanel->Scale(Vec3(redSize.x, redSize.z, redSize.y));
    }
    redPanel->Active(true);
}

void EnemyNearAttack::HideWarnings() {
    for (Ref<Object> warning : {redPanel, landing})
        if (warning) warning->Active(false);
}

// The enemy may be turned, jostled or knocked back while it warns.
void EnemyNearAttack::OnLateFrame() {
    if (redPanel && redPanel->Active()) {
        redPanel->Rotation(Owner().Rotation());
        // The panel is placed by its centre. With the default length of 26 it lies 13 ahead, so
        // its near edge is at the weapon.
        redPanel->Position(Position() + Owner().Forward() * (redSize.y / 2) + kUp * kMarkerLift);
    }
    if (landing && landing->Active()) landing->Position(targetPos);
}

Routine EnemyNearAttack::Attack(int64_t attack, float waitTimer) {
    co_await Seconds(waitTimer);
    if (attackType == AttackPattern::def) Strike(attack);
    // Awaited, so the warnings stay up and `impact` holds back until the enemy has landed.
    if (attackType == AttackPattern::jump) co_await Leap();
    if (attackType == AttackPattern::shock) co_await Charge();
    HideWarnings();
    Replay(impact);
}

void EnemyNearAttack::Strike(int64_t attack) {
    // This also covers a scene without a hero, which the dereference below relies on.
    if (!HeroWithin(attack_Distance, Position())) return;
    PlayerController& hero = *PlayerController::_instance;
    // The height difference is flattened out, and 15 degrees to either side gives a cone of 30 in
    // all.
    if (Angle(Owner().Forward(), WithY(hero.Position() - Position(), 0)) < kBlowHalfAngle) hero.TakeDamage(attack);
}

Routine EnemyNearAttack::Leap() {
    const Vec3 start = Wielder().Position();
    // At a rate of 2 the leap lasts half a second. The loop stops short of 1, and the line after
    // it sets the exact landing place.
    for (float t = kLeapRate * Clock::Delta(); t < 1; t += kLeapRate * Clock::Delta()) {
        Wielder().Position(Lerp(start, targetPos, t) + kUp * (curve.Evaluate(t) * addHeight));
        co_await NextFrame();
    }
    Wielder().Position(targetPos);
}

Routine EnemyNearAttack::Charge() {
    Log("冲撞");
    // The target stays the place stored by `Fire`; this half second turns the enemy towards it and
    // not after the hero.
    for (float t = 0; t < kAimSeconds; t += Clock::Delta()) {
        TurnTowards(Wielder(), targetPos);
        co_await NextFrame();
    }
    HideWarnings();
    const Vec3 start = Wielder().Position();
    // The charge covers the full reach along the enemy's facing, so it can run past the target or
    // stop before it.
    const Vec3 end = WithY(start + Wielder().Forward() * attack_Distance, start.y);
    if (ps) ps->Play();
    for (float t = 0; t < 1;) {
        t += kChargeRate * Clock::Delta();
        Wielder().Position(Lerp(start, end, t));
        co_await NextFrame();
    }
    if (ps) ps->Stop();
}

}  // namespace talvor
