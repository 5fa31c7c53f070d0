/*
 * Gives elites and bosses their own attack cycle and damage handling on top of the base state
 * machine. The weapon is fired at the start of the wind-up, the animation follows when the clock
 * is full, and `attacking` then holds the cycle until `back` releases it. Lost hit points go to
 * the bar first, and at zero `DieBoss` leads on to the shared `Die`.
 */
#include "combat/enemy/enemy_boss.h"

#include "combat/enemy_attacks/enemy_attack.h"
#include "combat/hero/player_controller.h"
#include "core/bars/bar_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

constexpr float kWindUpSeconds = 0.8f;
constexpr float kBlowSeconds = 1.65f;

}  // namespace

ENGINE_COMPONENT(EnemyBoss);

void EnemyBoss::OnReset() {
    Enemy::OnReset();
    timer = AttackTime;
}

void EnemyBoss::SetModel(Asset<Template> model) {
    Enemy::SetModel(model);
    // The base call has just fetched `body_` from the new model, so the material can only be set
    // after it.
    body_->material = bodyMaterial;
}

void EnemyBoss::InitEnemy(const EnemyMessage& msg) {
    Enemy::InitEnemy(msg);
    meshAgent = nullptr;
}

void EnemyBoss::AttackFunc() {
    if (attacking) return;
    if (distance > attack_Distance) {
        const bool follows = distance < track_Distance;
        mStatus = follows ? enemyStatus::run : enemyStatus::idle;
        Running(follows);
        showIcon = false;
        return;
    }

    Running(false);
    timer += Clock::Delta();
    if (timer >= AttackTime) {
        attacking = true;
        // The clock restarts from zero in `back`, so with an `AttackTime` of 3 the blows come
        // about 3 + 1.65 = 4.65 seconds apart.
        Invoke(&EnemyBoss::back, kBlowSeconds);
        timer -= AttackTime;
        animator->SetTrigger("Attack");
        SoundManager::instance()->PlaySound(clip_attack);
        showIcon = false;
    } else if (timer >= AttackTime - kWindUpSeconds && !showIcon) {
        WarnOnBar();
        TurnTowards(Owner(), player->Position());
        // On a map the wind-up is added to the delay, so `waitTimer` counts from the blow, not
        // from this earlier moment.
        if (weapon) weapon->Fire(Attack, MapManager::instance ? waitTimer + kWindUpSeconds : waitTimer);
        showIcon = true;
    }
}

void EnemyBoss::back() {
    timer = 0;
    attacking = false;
}

void EnemyBoss::TakeDamage(int hit, bool crit) {
    if (isDie || playerCo->isdie) return;
    RollStun();
    Wound(hit, crit);
    // Stopping at zero keeps negative numbers off the bar and lets the test for death below be an
    // exact one.
    curryHP = std::max<int64_t>(curryHP, 0);
    ShowLife();
    if (curryHP == 0) DieBoss();
}

void EnemyBoss::ShowLife() {
    if (!bar) return;
    if (MapManager::instance)
        bar->UpdateBar(LifeLeft());
    else
        bar->UpdateBar(curryHP, hp);
}

void EnemyBoss::DieBoss() {
    StopWeapon();
    if (!isDie) OnSkillEnd();
}

void EnemyBoss::OnSkillEnd() {
    curryHP = 0;
    ShowLife();
    Die();
}

}  // namespace talvor
