/*
 * Runs slow, poison and stun as timed routines on an object that is active for as long as the
 * ailment lasts. For slow and poison, a repeat stores new values for the routine already running
 * to pick up; a stun restarts its routine instead. When a stun runs out, the enemy is told through
 * `StunEnd`.
 */
#include "combat/enemy/debuff.h"

#include "combat/enemy/enemy.h"
#include "combat/hero/player_message.h"
#include "core/bars/bar_manager.h"
#include "core/util/mlog.h"
#include "engine/anim/animator.h"
#include "engine/core/numbers.h"
#include "engine/render/particles.h"

namespace talvor {
namespace {

constexpr float kSlowedAnimation = 0.3f;
constexpr float kBossStunRoll = 5;

}  // namespace

ENGINE_COMPONENT(Debuff);

void Debuff::ReSetStatus() {
    StopRoutines();
    // A stopped routine never reaches its own last lines. Flags left set would keep the next
    // `InitIce` or `InitPoison` from starting one.
    iceing = poisoning = false;
    stunTimer = 0;
    Owner().Active(false);
}

void Debuff::InitIce(Ref<Object> enemy, float minus, float timer) {
    Owner().Active(true);
    target = enemy;
    iceTimer = timer;
    iceMinus = minus;
    if (!iceing) StartRoutine(&Debuff::Ice);
}

Routine Debuff::Ice() {
    iceing = true;
    const Ref<Enemy> enemy = target->Get<Enemy>();
    enemy->animator->Speed(kSlowedAnimation);
    enemy->MoveSpeed = enemy->MaxSpeed * (1 - iceMinus);
    for (; iceTimer > 0; iceTimer -= Clock::Delta()) co_await NextFrame();
    enemy->MoveSpeed = enemy->MaxSpeed;
    enemy->animator->Speed(1);
    iceing = false;
    Owner().Active(false);
}

void Debuff::InitPoison(Ref<Object> enemy, float hurt, float rate, float timer) {
    Owner().Active(true);
    target = enemy;
    poisonHurt = hurt;
    poisonRate = rate;
    poisonTimer = timer;
    if (!poisoning) StartRoutine(&Debuff::Poison);
}

Routine Debuff::Poison() {
    poisoning = true;
    const Ref<ITakeDamage> victim = target->Get<ITakeDamage>();
    for (float sinceTick = 0; poisonTimer > 0;) {
        poisonTimer -= Clock::Delta();
        sinceTick += Clock::Delta();
        if (sinceTick >= poisonRate) {
            // The surplus is dropped: at a rate of 0.5 with frames of 0.2 seconds, damage comes
            // every 0.6 seconds.
            sinceTick = 0;
            victim->TakeDamage(ToInt(poisonHurt), false);
            if (poisonFX) poisonFX->Play();
        }
        co_await NextFrame();
    }
    poisoning = false;
    Owner().Active(false);
}

bool Debuff::InitStun(Ref<Object> enemy) {
    const float chance = PlayerMessage::Skill_Equi_Stun_Percent;
    // A chance of 0.2 takes hold one time in 5, but against a boss the roll runs up to 5, which
    // makes it one in 25.
    if (chance <= 0 || Random::Range(0.0f, isboss ? kBossStunRoll : 1.0f) > chance) return false;

    BarManager::_instance->ShowGold(Owner(), "眩晕");
    target = enemy;
    // An active object means a stun is still running: 0.4 seconds left plus a new 1 gives 1.4.
    // Otherwise the old timer is ignored, as a finished stun leaves it at or below zero.
    stunTimer = (Owner().Active() ? stunTimer : 0) + PlayerMessage::Skill_Equi_Stun_Timer;
    StopRoutines();
    Owner().Active(true);
    StartRoutine(&Debuff::Stun);
    return true;
}

Routine Debuff::Stun() {
    MLog::LogError("进入眩晕");
    do {  // At least a frame: the enemy is marked as stunned only after this has begun.
        co_await NextFrame();
        stunTimer -= Clock::Delta();
    } while (stunTimer > 0);
    target->Get<Enemy>()->StunEnd();
    Owner().Active(false);
}

}  // namespace talvor
