/*
 * Moves a pet's pooled projectiles and turns their hits into damage. Fire arms a projectile, Move
 * carries it, and contact or arrival rolls a Blow. WindBullet strikes with it directly, while the
 * others pass it to Burst, which starts the `fx` as an impact whose own contacts lead to Hurt.
 * Objects are reused, so what one flight or impact changes has to be set again when the next one
 * starts.
 */
#include "world/pets/pet_bullet.h"

#include "combat/enemy/take_damage.h"
#include "core/pool/game_object_pool.h"
#include "core/run/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/render/ribbons.h"

namespace talvor {
namespace {

constexpr float kEffectSeconds = 1;
constexpr float kImpactLift = 0.15f;
constexpr float kLobHeight = 5;
constexpr float kFadeRate = 2;
constexpr float kFrozenSeconds = 2, kPoisonSeconds = 3;

GameObjectPool& Pool() {
    return *GameObjectPool::instance;
}

Ref<ITakeDamage> EnemyOf(const Collider& other) {
    return other.HasTag("Enemy") ? other.Get<ITakeDamage>() : Ref<ITakeDamage>();
}

}  // namespace

ENGINE_COMPONENT(PetBullet);
ENGINE_COMPONENT(TraceBullet);
ENGINE_COMPONENT(WindBullet);
ENGINE_COMPONENT(PetImpact);
ENGINE_COMPONENT(BulletBoom);
ENGINE_COMPONENT(WindHurt);
ENGINE_COMPONENT(IceHurt);
ENGINE_COMPONENT(PoisonHurt);
ENGINE_COMPONENT(FireHurt);

// Projectiles.

void PetBullet::Fire(float damage, float critChance, float cd, Vec3) {
    Arm(damage, critChance, cd);
    StartRoutine(&PetBullet::Recycle);
}

void PetBullet::Arm(float damage, float critChance, float cd) {
    attack = damage;
    crit = critChance;
    // A `cd` of 1.5 is used as it stands, while 0, from a pet without that attribute, leaves the
    // bullet's own `critDamage`.
    multiplier_ = cd > 1 ? cd : critDamage + cd;
    isPlayed = false;
    ClearTrails(Owner());
}

Routine PetBullet::Recycle() {
    co_await Seconds(lifeTime);
    Pool().CollectObject(Owner());
}

void PetBullet::Move() {
    Owner().Translate(kForward * speed);
}

// An attack of 40 with a multiplier of 1.5 gives 60 when critical. An impact receives the finished
// blow, so all whom it hurts share one roll.
PetBullet::Blow PetBullet::RollBlow() const {
    const bool critical = Random::Value() < crit;
    return {ToInt(critical ? attack * multiplier_ : attack), critical};
}

bool PetBullet::Burst(Vec3 point, Blow blow) const {
    const Ref<Object> effect = Pool().CreateObject(fx.Name(), fx, point);
    // An effect without this component merely shows: it goes back after a second, and the false
    // result tells Trigger to strike the enemy itself.
    const Ref<PetBullet> impact = effect->Get<PetBullet>();
    if (!impact) {
        Pool().CollectObject(effect, kEffectSeconds);
        return false;
    }
    impact->Fire(blow.damage, blow.critical);
    SoundManager::instance()->PlaySound(audioClip);
    return true;
}

void PetBullet::Trigger(Collider& other) {
    if (other.HasTag("Tree") || other.HasTag("Wall") || other.HasTag("Ground")) return Pool().CollectObject(Owner());
    // The exchange sets the flag as it tests it, so a second enemy touched before the bullet is
    // collected isn't struck too.
    if (!other.HasTag("Enemy") || std::exchange(isPlayed, true)) return;
    const Ref<ITakeDamage> enemy = other.Get<ITakeDamage>();
    if (!enemy) return;
    const Blow blow = RollBlow();
    if (fx && !Burst(other.Position() + kUp * kImpactLift, blow)) enemy->TakeDamage(blow.damage, blow.critical);
    Pool().CollectObject(Owner());
}

// Recycle isn't started here, because Move collects the bullet after it arrives. The target is a
// point fixed at launch, so a moving enemy isn't followed.
void TraceBullet::Fire(float damage, float critChance, float cd, Vec3 target) {
    Arm(damage, critChance, cd);
    fire = false;
    targetPos = target + kUp * kLobHeight;
    Owner().LookAt(targetPos);
}

void TraceBullet::Move() {
    if (fire) return;
    Position(MoveTowards(Position(), targetPos, speed * Clock::Delta()));
    if (Distance(Position(), targetPos) > 0.1f) return;
    // The object stays for another half second, and this flag keeps Move from bursting again in
    // those frames.
    fire = true;
    // The target's own height is the ground's, on a sky island too.
    if (fx) Burst(targetPos - kUp * kLobHeight, RollBlow());
    Pool().CollectObject(Owner(), 0.5f);
}

void WindBullet::Fire(float damage, float critChance, float cd, Vec3 target) {
    PetBullet::Fire(damage, critChance, cd, target);
    loop = 0;
    dir = Owner().Forward();
}

void WindBullet::Move() {
    if (GameManager::instance->IsAniming()) return;
    loop += Clock::Delta();
    // PingPong runs from 0 to 1 and back in two seconds, so with an `angle` of 30 the turn in a
    // frame swings between -15 and 15 degrees; at a `loop` of 0.75 it is 7.5. The turns add up in
    // `dir`.
    dir = AngleAxis((PingPong(loop, 1) - 0.5f) * angle, kUp) * dir;
    Owner().Forward(dir);
    PetBullet::Move();
}

// Unlike the base, it neither sets `isPlayed` nor collects the bullet, which flies on until its
// `lifeTime` ends and rolls anew for each enemy.
void WindBullet::Trigger(Collider& other) {
    const Ref<ITakeDamage> enemy = EnemyOf(other);
    if (!enemy) return;
    const Blow blow = RollBlow();
    enemy->TakeDamage(blow.damage, blow.critical);
    if (fx) Pool().ShowFor(kEffectSeconds, fx, Position() + kUp);
    SoundManager::instance()->PlaySound(audioClip);
}

// Impacts.

void PetImpact::OnCreate() {
    // Taken before Anim shrinks anything, one for each piece in the same order, since Anim looks
    // them up by index.
    for (const Ref<Object>& piece : ices) scales.push_back(piece->Scale());
}

void PetImpact::Fire(int damage, bool critical) {
    // The critical multiplier is already in `damage`, so Hurt must not apply it again.
    attack = float(damage);
    isCrit = critical;
    Owner().EulerAngles(kUp * float(Random::Range(0, 360)));
    if (const Ref<SphereCollider> area = Get<SphereCollider>()) area->Enabled(true);
    if (lifeTime > 0) Pool().CollectObject(Owner(), lifeTime);
    StartRoutine(&PetImpact::Anim);
}

Routine PetImpact::Anim() {
    const auto resize = [this](float share) {
        for (size_t i = 0; i < ices.size(); ++i) ices[i]->Scale(scales.at(i) * share);
    };
    // Pieces from an earlier use are still shrunk, so they are restored first. They hold for half
    // a second and shrink for 1 / 2 second more; the clamp below keeps the last step from giving a
    // negative scale.
    resize(1);
    co_await Seconds(0.5f);
    for (float t = 0; t < 1;) {
        t += kFadeRate * Clock::Delta();
        resize(1 - Clamp01(t));
        co_await NextFrame();
    }
}

void PetImpact::Trigger(Collider& other) {
    if (const Ref<ITakeDamage> enemy = EnemyOf(other)) Hurt(*enemy);
}

void PetImpact::Hurt(ITakeDamage& enemy) {
    enemy.TakeDamage(ToInt(attack), isCrit);
}

void IceHurt::Hurt(ITakeDamage& enemy) {
    PetImpact::Hurt(enemy);
    enemy.MinusSpeed(1, kFrozenSeconds);
}

Routine IceHurt::Anim() {
    co_await PetImpact::Anim();
    Pool().CollectObject(Owner());
}

void PoisonHurt::Hurt(ITakeDamage& enemy) {
    // The base Hurt isn't called, so no direct blow lands, yet a critical roll still counts
    // because `attack` includes it.
    enemy.PoisonMinus(attack, 1, kPoisonSeconds);
}

// It doesn't collect itself as IceHurt does: the return to the pool rests on `lifeTime`, which
// must exceed about two seconds for the whole fade to show.
Routine FireHurt::Anim() {
    mesh->parameters.Set("_Color", Color);
    co_await Seconds(1.5f);
    for (float t = 0; t < 1;) {
        t += kFadeRate * Clock::Delta();
        mesh->parameters.Set("_Color", Lerp(Color, defColor, t));
        co_await NextFrame();
    }
}

}  // namespace talvor
