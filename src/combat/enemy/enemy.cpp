/*
 * Runs an enemy as a state machine: each step `Act` measures the distance to the hero and lets the
 * current state wait, chase, attack or walk home. Set-up depends on order, since the model
 * supplies the animator and body, the record supplies ranges and bullet values, and the level
 * supplies hit points, before the weapon and bar make use of them. Hits come in through
 * `TakeDamage`, which may stun, provoke or kill. Death pays out once, sinks the body and hands the
 * object back to the pool.
 */
#include "combat/enemy/enemy.h"

#include "combat/enemy/debuff.h"
#include "combat/enemy_attacks/enemy_attack.h"
#include "combat/hero/player_controller.h"
#include "combat/spawning/enemy_spwaner.h"
#include "combat/spawning/monster_info.h"
#include "core/bars/bar_manager.h"
#include "core/run/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/physics/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "tools/gm_level_panel.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

constexpr float kAppearDistance = 30;
constexpr float kHomeRadius = 0.6f;
constexpr float kRoomRadius = 28;
constexpr float kProvokedReach = 50;
constexpr float kKnockBackRate = 8;
// Delay and sinking take 1 + 1.5 = 2.5 seconds, in which the body drops 2.25 units. The sum has to
// stay below `kBodySeconds`, or the body would be collected before it has sunk.
constexpr float kSinkDelay = 1, kSinkSeconds = 1.5f, kSinkSpeed = 1.5f;
constexpr float kDeathEffectSeconds = 8;
constexpr int kFlashFrames = 5;
constexpr Color kFlash = kWhite.WithAlpha(0.65f);

/// Enemies of higher levels attack more often.
float CycleFactor(int level) {
    // An `attackRate` of 2 seconds stays 2 up to level 9, becomes 1.6 from level 10 to 18, and 1.4
    // from 19 on.
    return level > 18 ? 0.7f : level >= 10 ? 0.8f : 1;
}

}  // namespace

ENGINE_COMPONENT(Enemy);

void Enemy::OnReset() {
    for (Ref<Debuff> debuff : {Ice, Poison, Stun}) debuff->ReSetStatus();
    // An object tagged "Player" has to exist by now, because `FindHero` reads its controller at
    // once.
    FindHero(FindWithTag("Player"));
}

void Enemy::FindHero(Ref<Object> hero) {
    player = hero;
    playerCo = hero->Get<PlayerController>();
}

void Enemy::SetModel(Asset<Template> model) {
    // An enemy that is set up again still carries its last model, which has to go before the new
    // one takes its place.
    if (animator) Destroy(animator->Owner());
    const Ref<Object> made = Spawn(model, Owner());
    made->LocalPosition(kZero);
    made->Scale(1);
    animator = made->Get<Animator>();
    body_ = made->Get<MeshRenderer>();
    if (const auto shadow = made->Get<BlobShadow>()) shadow->ground = Position().y;
    hidden_ = false;
}

void Enemy::InitEnemy(const EnemyMessage& msg) {
    // Besides being home, this fixes the height at which it walks and falls, so the enemy must be
    // in place before this call.
    startpos = Position();
    attack_Distance = msg.attack_Distance;
    AttackTime = msg.attackRate * CycleFactor(msg.enemyLevel);
    // The second value is the working reach: a hit on a resting enemy widens it, and coming home
    // or hiding sets it back to the first.
    track_Distance = curry_Track_Distance = msg.track_Distance + GMLevelPanel::rangeAdd;
    MaxSpeed = MoveSpeed = msg.moveSpeed;
    waitTimer = msg.attackWait;
    bulletPath = msg.bulletPath;
    bulletHeight = msg.bulletHeight;
    bulletDistance = msg.bulletDistance;
}

void Enemy::InitEnemy(int newLevel, Ref<EnemySpwaner> spwaner, int coins, int gems, int stone, bool /*isSplite*/) {
    level = newLevel;
    Spwaner = spwaner;
    coin = coins;
    gem = gems;
    ston = stone;

    Monster& monster = MonsterInfo::ForEnemy(isBoss);
    monster.Level(level);
    hp = curryHP = ToInt64(float(monster.Hp) * GMLevelPanel::lifeAdd);
    Exp = monster.Exp;
    Attack = ToInt(monster.Attack);

    Owner().Tag("Enemy");
    Running(false);
    mStatus = enemyStatus::idle;
    isDie = false;
    Owner().Active(true);
    OnLifeChanged(true, isBoss);
    if (isBoss) timer = AttackTime;
}

void Enemy::SetWeapon(Asset<Template> from) {
    if (weapon) Destroy(weapon->Owner());
    const Ref<Object> made = Spawn(from, Owner());
    made->Scale(kOne / Owner().Scale());  // Its warnings keep the size of what they warn of, however big the body is.
    weapon = made->Get<EnemyAttack>();
    // The bullet values come from the enemy record, so that has to be applied before the weapon is
    // set.
    weapon->Init(bulletPath, bulletHeight, bulletDistance);
    // The sound hangs on the object's name: a weapon without "Near_" in it counts as far, so
    // renaming one can change what is heard.
    clip_attack = made->Name().find("Near_") != std::string::npos ? clip_attack_Near : clip_attack_Far;
}

void Enemy::InitBar(bool /*boss*/, int id) {
    dropid = id;
    distance = DistanceToHero();
    // Too far away it goes without a bar for now; `Appear` calls again while `bar` is null.
    if (distance > showDistance) return;

    if (const EnemyType rank = GetEnemyType(); rank == EnemyType::def)
        bar = BarManager::_instance->GetEnemyBar(false, level);
    else
        bar = BarManager::_instance->GetBossBar(rank == EnemyType::boss, level);
    if (GameManager::instance->showEnemyID)
        bar->Init(level, coin, gem, ston, dropid);
    else
        bar->Init(level, coin, gem, ston);
    if (meshAgent) meshAgent->Enabled(true);
}

void Enemy::DeleteBar() {
    if (bar && BarManager::_instance) bar->Delete();
    bar = nullptr;
}

void Enemy::OnDestorys() {
    DeleteBar();
    if (weapon) Destroy(weapon->Owner());
}

EnemyType Enemy::GetEnemyType() {
    return Spwaner ? Spwaner->enemyType : EnemyType::def;
}

EnemyAttackType Enemy::GetAttackType() {
    return Spwaner ? Spwaner->attackType : EnemyAttackType::combat;
}

EnemyMoveType Enemy::GetMoveType() {
    return Spwaner ? Spwaner->moveType : EnemyMoveType::ground;
}

void Enemy::OnStep() {
    // A stunned enemy gets no turn, not even a distance check, until `StunEnd` puts it back to
    // idle.
    if (mStatus != enemyStatus::stun) Act(curry_Track_Distance);
}

void Enemy::Act(float reach) {
    if (isDie || !player || GameManager::instance->IsAniming()) return;
    distance = DistanceToHero();

    if (distance > reach) {
        if (mStatus == enemyStatus::run) {
            mStatus = enemyStatus::back;
        } else if (mStatus != enemyStatus::back) {
            UpdatePresence();
        } else if (WalkHome()) {
            // Home again with the hero out of reach, it loses the wider reach that a hit may have
            // given it.
            curry_Track_Distance = track_Distance;
            Running(false);
        }
    } else if (mStatus == enemyStatus::attack) {
        // Returning here keeps `showIcon` set. Falling through would clear it, and the warning
        // would be given again every step until the blow.
        return AttackFunc();
    } else if (mStatus == enemyStatus::run) {
        Chase(reach);
    } else if (mStatus == enemyStatus::back) {
        WalkHome();
    } else if (mStatus == enemyStatus::idle) {
        Appear();  // A portal can set the hero down beside one that is still hidden.
        Running(!playerCo->isdie);
        // While the hero is dead it stays idle and comes through here again each step, so it sets
        // off once he lives.
        if (!playerCo->isdie) mStatus = enemyStatus::run;
    }
    showIcon = false;
}

void Enemy::Chase(float reach) {
    // Straying more than 28 units from `roomPos` ends the chase even with the hero close by.
    if (Distance(Position(), roomPos) > kRoomRadius || distance >= reach) {
        mStatus = enemyStatus::back;
        return;
    }
    if (distance <= attack_Distance) {
        // An ordinary enemy strikes soon after it arrives: with an `AttackTime` of 1 the clock
        // starts at 0.7, leaving just the 0.3 seconds of warning. A boss waits a whole cycle.
        timer = isBoss ? 0 : AttackTime - kWarningSeconds;
        WarnOnBar();
        mStatus = enemyStatus::attack;
    }
    WalkTowards(player->Position());
}

bool Enemy::WalkHome() {
    const bool arrived = Distance(Position(), startpos) <= kHomeRadius;
    if (arrived)
        mStatus = enemyStatus::idle;
    else
        WalkTowards(startpos);
    return arrived;
}

void Enemy::WalkTowards(Vec3 point) {
    TurnTowards(Owner(), point);
    // The target takes the height of home, so a hero who is higher or lower does not draw it off
    // its level. At speed 1.5, a frame of 0.02 seconds moves it 0.03 units.
    Position(MoveTowards(Position(), WithY(point, startpos.y), MoveSpeed * Clock::Delta()));
}

void Enemy::UpdatePresence() {
    // Between 30 and the default `showDistance` of 35 nothing changes, which keeps an enemy at the
    // edge from flickering in and out.
    if (distance > showDistance)
        Hide();
    else if (distance < kAppearDistance)
        Appear();
}

void Enemy::Hide() {
    if (hidden_) return;
    hidden_ = true;
    ShowBody(false);
    // An enemy that had a bar gets its full hit points back. This must come before `DeleteBar`,
    // which clears the pointer tested here.
    if (bar) curryHP = hp;
    DeleteBar();
    if (meshAgent) meshAgent->Enabled(false);
    Position(startpos);
    curry_Track_Distance = track_Distance;
    mStatus = enemyStatus::idle;
    // Targets are found by the tag "Enemy", so a hidden one cannot be picked; `Appear` restores
    // the tag.
    Owner().Tag("Finish");
}

void Enemy::Appear() {
    if (std::exchange(hidden_, false)) ShowBody(true);
    if (!bar) InitBar(false, dropid);
    if (!Owner().HasTag("Enemy")) Owner().Tag("Enemy");
}

void Enemy::ShowBody(bool shown) {
    animator->Owner().Active(shown);
}

void Enemy::AttackFunc() {
    Running(false);
    timer += Clock::Delta();
    if (timer >= AttackTime) {
        timer = 0;
        showIcon = false;
        // Range is tested only when the clock runs out. A hero who steps away during the warning
        // is chased again instead of struck.
        if (distance > attack_Distance) {
            mStatus = enemyStatus::run;
            return Running(true);
        }
        animator->SetTrigger("Attack");
        TurnTowards(Owner(), player->Position());
        if (weapon) weapon->Fire(Attack, waitTimer);
        SoundManager::instance()->PlaySound(clip_attack);
    } else if (timer >= AttackTime - kWarningSeconds && !showIcon) {
        WarnOnBar();
        showIcon = true;
    }
}

void Enemy::Running(bool running) {
    if (animator->GetBool("Run") != running) animator->SetBool("Run", running);
}

void Enemy::WarnOnBar() {
    if (bar) bar->Attack(kWarningSeconds);
}

void Enemy::OnLateFrame() {
    // Each hit sets the count back to 5, so the flash ends five late frames after the latest one.
    if (flashFrames_ > 0 && --flashFrames_ == 0) body_->parameters.Unset("flash");
    if (bar && MapManager::instance) bar->Position(Vec3(Vec2(Camera::Main()->WorldToScreen(worldPosition())), 0));
}

void Enemy::OnContactEnter(Collider& other) {
    if (!isDie && playerCo && other.Owner().Tag().find("Player") != std::string::npos) playerCo->TrigerDamage(Attack);
}

void Enemy::OnGizmos() {
    DebugDraw::Circle(Position(), kUp, curry_Track_Distance, Color::Hex(0x0000FF));
    DebugDraw::Circle(Position(), kUp, attack_Distance, Color::Hex(0xFF0000));
}

void Enemy::TakeDamage(int hit, bool crit) {
    if (isDie) return;
    // This comes before the idle test: a hit that stuns has already left idle, so the provocation
    // below cannot overwrite the stun with a run.
    RollStun();
    if (mStatus == enemyStatus::idle) {
        mStatus = enemyStatus::run;
        // A hit from beyond the normal tracking range would otherwise have no effect on it, as the
        // next step would turn it straight back.
        curry_Track_Distance = kProvokedReach;
        Running(true);
    }
    Wound(hit, crit);
    if (curryHP <= 0) return Die();
    if (bar) bar->UpdateBar(LifeLeft());
    // The flinch plays only from the "Idle" animation, so hits do not break into a run or an
    // attack.
    if (!hidden_ && animator->State() == "Idle") animator->SetTrigger("Hit");
}

void Enemy::RollStun() {
    if (!Stun->InitStun(Owner())) return;
    mStatus = enemyStatus::stun;
    Running(false);
}

void Enemy::StunEnd() {
    if (!isDie) mStatus = enemyStatus::idle;
}

void Enemy::Wound(int hit, bool crit) {
    if (crit) {
        // A critical hit of 40 shows and takes 80. A huge one stops at the integer limit, where
        // wrapping round to a negative number would heal the enemy.
        hit = SaturatingMul(hit, 2);
        BarManager::_instance->ShowHurtCrit(worldPosition(), hit, 0);
    } else {
        BarManager::_instance->ShowHurt(worldPosition(), hit, 0);
    }
    curryHP = SaturatingSub(curryHP, hit);
    body_->parameters.Set("flash", kFlash);
    flashFrames_ = kFlashFrames;
}

void Enemy::MinusSpeed(float minus, float seconds) {
    // A slow of 0.4 takes 40% off an ordinary enemy's speed and 20% off a boss's.
    Ice->InitIce(Owner(), isBoss ? minus / 2 : minus, seconds);
}

void Enemy::PoisonMinus(float hurt, float rate, float seconds) {
    Poison->InitPoison(Owner(), hurt, rate, seconds);
}

void Enemy::HitBack(float pos) {
    // A boss ignores a push of a set length, but not the one that depends on distance.
    if (!isBoss || pos <= 0) StartRoutine(&Enemy::KnockBack, pos);
}

Routine Enemy::KnockBack(float pos) {
    const Vec3 start = Position();
    const Vec3 away = Normalized(WithY(start - player->Position(), 0));
    // With `pos` 0, an enemy 5 units away is pushed (20 - 5) / 10 = 1.5 units, and one 15 units
    // away 0.5.
    const Vec3 end = start + away * (pos == 0 ? (20 - DistanceToHero()) / 10 : pos);
    for (float t = 0; t < 1;) {
        // At a rate of 8 the whole push takes about an eighth of a second, whatever its length.
        t += kKnockBackRate * Clock::Delta();
        Position(Lerp(start, end, t));
        co_await NextFrame();
    }
}

void Enemy::SecKill() {
    if (isDie) return;
    BarManager::_instance->ShowSecKill(Owner(), "会心一击");
    Die();
}

void Enemy::Die() {
    if (isDie) return;
    Collapse();
    ReturnToSpawnPoint();
}

void Enemy::Collapse() {
    // Set first, so that another hit or kill during the steps below returns early and the heal and
    // experience are given once.
    isDie = true;
    mStatus = enemyStatus::die;
    Owner().Tag("Finish");
    if (speedFX) speedFX->Stop();
    StopWeapon();
    // Ends a running stun, whose routine would otherwise go on counting on a dead enemy.
    Stun->ReSetStatus();
    DeleteBar();
    playerCo->ReHpByKill();
    SoundManager::instance()->PlaySound(clip_die);
    Running(false);
    animator->SetTrigger("Die");
    GameManager::instance->AddExp(Exp);
    StartRoutine(&Enemy::Down);
    OnLifeChanged(false, isBoss);
}

void Enemy::ReturnToSpawnPoint() {
    GameObjectPool::instance->CollectObject(Owner(), kBodySeconds);
    // The spawn point hears of the death at once, while the body still has its 3 seconds to lie
    // and sink.
    if (Spwaner) Spwaner->isDie(Position(), false);
}

void Enemy::StopWeapon() {
    if (weapon) weapon->Stop();
}

Routine Enemy::Down() {
    Position(WithY(Position(), startpos.y));  // One that is struck in mid-leap comes down, and so does its loot.
    if (meshAgent) meshAgent->Enabled(false);
    if (diePrefab) GameObjectPool::instance->ShowFor(kDeathEffectSeconds, diePrefab, Position());
    co_await Seconds(kSinkDelay);
    if (const auto shadow = animator->Get<BlobShadow>()) shadow->Enabled(false);
    for (float t = 0; t < kSinkSeconds; t += Clock::Delta()) {
        Position(Position() - kUp * (kSinkSpeed * Clock::Delta()));
        co_await NextFrame();
    }
}

}  // namespace talvor
