/*
 * Holds the damage rule of the blades and flies the straight and the homing ones. Init calls
 * Appear, which leaves the blade still with its collider off, and Release then gives it speed and
 * an edge, at once or through a delayed Fire. OnFrame moves it unless play is held, and a touched
 * enemy comes through OnContactEnter to Strike, which passes the result of GetAttack to BladeHit.
 * TalvorWeight goes back to the pool at its end; the other two are destroyed.
 */
#include "combat/weapons/talvor.h"

#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "core/run/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace talvor {
namespace {

constexpr float kHitEffectSeconds = 1;
// Speeds here are units a frame, not a second: at 60 frames a second, 0.6 makes 36 units.
constexpr float kHeavySpeed = 0.6f, kHeavySeconds = 1.2f;
constexpr float kShotSpeed = 1, kShotSeconds = 2;

}  // namespace

ENGINE_COMPONENT(Talvor);
ENGINE_COMPONENT(TalvorWeight);
ENGINE_COMPONENT(TalvorLine);
ENGINE_COMPONENT(TalvorLight);

void BladeHit(ITakeDamage& target, int damage) {
    BladeHit(target, damage, PlayerMessage::Skill_Equi_Seckill, PlayerMessage::Crit());
}

// Only the type def can die outright, whatever the chance. The critical roll is a second one, made
// only when the first has not killed.
void BladeHit(ITakeDamage& target, int damage, float instantKillChance, float critChance) {
    PlayerController::_instance->ReHpByAttack();
    if (Random::Value() < instantKillChance && target.GetEnemyType() == EnemyType::def)
        target.SecKill();
    else
        target.TakeDamage(damage, Random::Value() < critChance);
}

// The share in minus weakens the blade's own attack but not the hero's bonuses. With attack 100,
// minus 0.8 and bonuses of 5 for ordinary, 3 for flying and 2 for ranged enemies, the hit does 80
// + 5 + 3 + 2 = 90. The sum is 64 bits wide, so that it cannot overflow before the last
// conversion.
int Talvor::GetAttack(ITakeDamage& td) const {
    const PlayerController& hero = *PlayerController::_instance;
    int64_t damage = ToInt(minus * float(attack));
    damage += ToInt(td.GetEnemyType() == EnemyType::def ? hero.Damage_Enemy : hero.Damage_Boss);
    damage += ToInt(td.GetMoveType() == EnemyMoveType::flying ? hero.Damage_Fly : hero.Damage_Ground);
    if (td.GetAttackType() == EnemyAttackType::range) damage += ToInt(hero.Damage_Far);
    if (td.GetAttackType() == EnemyAttackType::combat) damage += ToInt(hero.Damage_Near);
    return ToInt(damage);
}

Vec3 Talvor::RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle) {
    return center + AngleAxis(angle, axis) * (position - center);
}

void Talvor::OnContactEnter(Collider& other) {
    if (!other.HasTag("Enemy")) return;
    if (const Ref<ITakeDamage> td = other.Get<ITakeDamage>()) Strike(other.Owner(), *td);
}

// Also clears what an earlier flight may have left on a pooled blade: its speed, its weakening and
// a growth tween that would work against the new one.
void Talvor::Appear(float power, Vec3 pos, Quat rota, float scale, float seconds) {
    attack = ToInt(power);
    movespeed = 0;
    minus = 1;
    Position(pos);
    Owner().Rotation(rota);
    line->Active(false);
    mcollider->Enabled(false);
    // The collider has its full size from the start, or the blade would pass through an enemy at arm's length.
    KillTweens(model);
    model->Scale(0);
    TweenScale(model, scale, seconds);
}

void Talvor::Release(float speed) {
    Owner().Parent(nullptr);
    movespeed = speed;
    line->Active(true);
    mcollider->Enabled(true);
}

// The turn is a share of the angle left, agility over distance: 1.85 at 10 units gives 0.185 in a
// frame. The point must not be the blade's own position, which would divide by zero; callers stop
// homing at 1 unit or more.
void Talvor::HomeOn(Vec3 point, float agility, float unitsPerSecond) {
    const Vec3 way = point - Position();
    Owner().Rotation(Slerp(Owner().Rotation(), LookRotation(way), agility / Length(way)));
    Owner().Translate(kForward * (unitsPerSecond * Clock::Delta()));
}

void Talvor::ShowHit(const Object& enemy, float height) const {
    GameObjectPool::instance->ShowFor(kHitEffectSeconds, fx_hit, enemy.Position() + kUp * height);
}

bool Talvor::Held() {
    return GameManager::instance->IsAniming();
}

void TalvorWeight::Init(float power, Vec3 pos, Quat rota) {
    Appear(power, pos, rota, 0.5f, 0.3f);
    // Strike collects the blade when this falls below 0, so an Equi_Impale of 2 starts it at 3 and
    // the fourth hit ends the flight.
    Puncture = std::max(PlayerMessage::Equi_Impale + 1, 1);
    Release(kHeavySpeed);
    // A removeGo still waiting from the flight before would collect the reused blade too early.
    StopRoutines();
    StartRoutine(&TalvorWeight::removeGo);
}

void TalvorWeight::OnFrame() {
    if (!Held()) Advance();
}

void TalvorWeight::Strike(Object& enemy, ITakeDamage& td) {
    BladeHit(td, GetAttack(td));
    ShowHit(enemy, 1);
    SoundManager::instance()->HitWeight();
    if (--Puncture < 0) Collect();
}

Routine TalvorWeight::removeGo() {
    co_await Seconds(kHeavySeconds);
    Collect();
}

void TalvorWeight::Collect() {
    mcollider->Enabled(false);  // The pool takes it only in the next frame.
    line->Active(false);
    GameObjectPool::instance->CollectObject(Owner());
}

void TalvorLine::Init(float power, Vec3 pos, Quat rota) {
    Appear(power, pos, rota, 0.5f, 0.3f);
    Release(kShotSpeed);
    Destroy(Owner(), kShotSeconds);
}

void TalvorLine::OnFrame() {
    if (!Held()) Advance();
}

// Takes its chances from the hero's controller, where the other blades use the attribute sheet.
void TalvorLine::Strike(Object&, ITakeDamage& td) {
    const PlayerController& hero = *PlayerController::_instance;
    BladeHit(td, GetAttack(td), hero.Seckill, hero.Crit);
    Destroy(Owner());
}

void TalvorLight::Init(float power, Vec3 pos, Quat rota) {
    mtimer = 0;
    Appear(power, pos, rota, 0.35f, 0.2f);
    Invoke(&TalvorLight::Fire, 0.25f);
    target = GameManager::instance->GetRandomEnemy(5);
}

void TalvorLight::Fire() {
    Release(kShotSpeed);
    Destroy(Owner(), kShotSeconds);
}

void TalvorLight::OnFrame() {
    if (Held()) return;
    const bool settingOut = mtimer < 0.1f;
    mtimer += Clock::Delta();
    if (settingOut || !target) return Advance();
    const Vec3 aim = target->Position() + kUp * 2.0f;
    // Within 1.5 units it lets go of the target and flies straight on, so that it runs through the
    // enemy instead of circling the aim point.
    if (Distance(Position(), aim) >= 1.5f) return HomeOn(aim, 1.85f, 10);
    target = nullptr;
    Advance();
}

void TalvorLight::Strike(Object&, ITakeDamage& td) {
    BladeHit(td, GetAttack(td));
    Destroy(Owner());
}

}  // namespace talvor
