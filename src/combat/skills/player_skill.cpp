/*
 * Carries out the skills that SkillReleaser spawns. Release comes first on a new effect and starts
 * with Begin, which copies the releaser's values and sets the time of destruction. After that
 * Skill_0 and Skill_3 strike on contact, while Skill_1 and Skill_2 strike by StrikeArea from timed
 * routines. Whirl and WhirlStrike stand apart from the classes because the blade spirit uses them
 * as well.
 */
#include "combat/skills/player_skill.h"

#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "combat/skills/skill_releaser.h"
#include "combat/weapons/talvor.h"
#include "core/run/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/render/ribbons.h"

namespace talvor {
namespace {

constexpr float kHitEffectSeconds = 1;
constexpr float kWaveRunUp = 3;
constexpr float kInvincibleSeconds = 5;
constexpr float kRainDrawnRadius = 4, kRainBeat = 0.5f;
constexpr float kWhirlShare = 0.15f;  // Of the hero's attack.

bool RollCrit() {
    return Random::Value() < PlayerMessage::Crit();
}

}  // namespace

ENGINE_COMPONENT(PlayerSkill);
ENGINE_COMPONENT(Skill_0);
ENGINE_COMPONENT(Skill_1);
ENGINE_COMPONENT(Skill_2);
ENGINE_COMPONENT(Skill_3);

// The values are copied because the releaser overwrites its own at the next skill. Everything
// after this call in a Release relies on player, range and lifeTime.
void PlayerSkill::Begin() {
    const SkillReleaser& releaser = *SkillReleaser::_instance;
    attack = ToInt(releaser.Attack);
    lifeTime = releaser.Lifetime;
    range = releaser.Range;
    player = PlayerController::_instance->Owner();
    Destroy(Owner(), lifeTime);
}

std::vector<Ref<Object>> PlayerSkill::StrikeArea() const {
    std::vector<Ref<Object>> struck = GameManager::instance->GetEnemy(Position(), range);
    // Whatever cannot take damage is dropped, so both the loop below and Blast may use ITakeDamage
    // without a check. Each enemy gets its own roll for a critical hit.
    std::erase_if(struck, [](Ref<Object> enemy) { return !enemy->Get<ITakeDamage>(); });
    for (const Ref<Object>& enemy : struck) enemy->Get<ITakeDamage>()->TakeDamage(attack, RollCrit());
    return struck;
}

void Skill_0::Release() {
    Begin();
    Owner().Forward(player->Forward());
    // Starting 3 units behind the hero, the wave also sweeps over those close around him.
    Position(player->Position() - player->Forward() * kWaveRunUp);
    SoundManager::instance()->Skill(int(WeaponType::Cycle));
}

void Skill_0::OnContactEnter(Collider& other) {
    const Ref<ITakeDamage> target = other.Get<ITakeDamage>();
    if (!other.HasTag("Enemy") || !target) return;
    BladeHit(*target, attack);
    GameObjectPool::instance->ShowFor(kHitEffectSeconds, hurt, other.Position() + kUp * 2.0f);
}

void Skill_1::Release() {
    Begin();
    fllow = true;
    Position(player->Position());
    StartRoutine(&Skill_1::HurtEnemy);
    PlayerController::_instance->Invincible(kInvincibleSeconds);
    PlayerMessage::Skill_Equi_invincible = false;
}

void Skill_1::OnFrame() {
    if (fllow) Position(player->Position());
}

Routine Skill_1::HurtEnemy() {
    co_await Seconds(0.3f);
    fllow = false;
    if (AllWithTag("Enemy").empty()) co_return;
    Blast();
    co_await Seconds(0.6f);
    Blast();
}

void Skill_1::Blast() const {
    SoundManager::instance()->Boom();
    for (const Ref<Object>& enemy : StrikeArea()) enemy->Get<ITakeDamage>()->HitBack(0);
}

void Skill_2::Release() {
    Begin();
    // Matches the drawing to the reach: a range of 6 widens it 1.5 times and leaves its height
    // alone.
    fxGo->Scale({range / kRainDrawnRadius, 1, range / kRainDrawnRadius});
    const Ref<Object> target = PlayerController::_instance->targetEnemy;
    // The place is fixed at release and does not follow the target. The height comes from the
    // hero, slightly raised, whatever the target's own height. Without a target it falls on the
    // hero.
    Position(target ? WithY(target->Position(), player->Position().y + 0.15f) : player->Position());
    StartRoutine(&Skill_2::HurtEnemy);
}

Routine Skill_2::HurtEnemy() {
    StartRoutine(&Skill_2::PlayAudio);
    // The loop has no end of its own; the destruction set in Begin ends it. The first strike comes
    // at once, so a life of 1.8 seconds gives four, each with the full attack.
    while (true) {
        StrikeArea();
        co_await Seconds(kRainBeat);
    }
}

Routine Skill_2::PlayAudio() {
    while (true) {
        SoundManager::instance()->PlaySound(Random::Pick(rain));
        co_await Seconds(0.25f);
    }
}

void Skill_3::Release() {
    Begin();
    StartRoutine(&Skill_3::AttackEnemy, lifeTime);
    StartRoutine(&Skill_3::PlayAudio);
}

void Skill_3::OnContactEnter(Collider& other) {
    WhirlStrike(other, fx_hit);
}

Routine Skill_3::AttackEnemy(float t) {
    // Hands back Whirl's own routine, which lasts as long as the effect lives.
    return Whirl(Owner(), talvor, rotatrSpeed, t);
}

Routine Skill_3::PlayAudio() {
    while (true) {
        SoundManager::instance()->PlaySound(audioClip);
        co_await Seconds(0.35f);
    }
}

// The helpers hold their own copies of pivot and blade, since the routine runs on after its caller
// has returned. The turn is per frame and not per second: 3 degrees make 180 a second at 60
// frames. While the game is not playing, the time, the turn and the following all stand still.
Routine Whirl(Ref<Object> pivot, Ref<Object> blade, float degreesPerFrame, float seconds) {
    const auto follow = [pivot] { pivot->Position(PlayerController::_instance->Position() + kUp); };
    const auto show = [pivot, blade](bool on) {
        blade->Active(on);
        pivot->Scale(on ? 1 : 0);
        ClearTrails(*pivot);
    };
    // Moved before it is shown, and the trails are cleared after that, or they would be drawn
    // across from the old place.
    follow();
    show(true);
    while (seconds > 0) {
        if (GameManager::instance->IsPlaying()) {
            seconds -= Clock::Delta();
            pivot->Rotate(kUp * degreesPerFrame);
            follow();
        }
        co_await NextFrame();
    }
    show(false);
}

void WhirlStrike(Collider& other, Asset<Template> effect) {
    PlayerController& hero = *PlayerController::_instance;
    if (!other.HasTag("Enemy") || !GameManager::instance->IsPlaying() || hero.isdie) return;
    // Comes before the check below, so even a tagged enemy that cannot take damage sets it off.
    hero.ReHpByAttack();
    const Ref<ITakeDamage> target = other.Get<ITakeDamage>();
    if (!target) return;
    // With an attack of 200 each touch deals 30, and rolls for a critical hit by itself.
    target->TakeDamage(ToInt(hero.Attack() * kWhirlShare), RollCrit());
    GameObjectPool::instance->ShowFor(kHitEffectSeconds, effect, other.Position() + kUp);
    SoundManager::instance()->HitLight();
    target->HitBack(1);
}

}  // namespace talvor
