/*
 * Drives a worn pet as a small state machine. Init copies the item's numbers; after that OnStep
 * passes status changes to the animator, and UpdateStatus measures the distance to the hero and
 * hands control to Idle, Fight or Follow, which share `enemy` and `distance` and pick the next
 * status. With a `bullet`, Fight starts the Attack routine, which fires a fan of pooled
 * projectiles; without one the damage waits for the HitAnimEvent message.
 */
#include "world/pets/pet.h"

#include "combat/enemy/enemy.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "core/pool/game_object_pool.h"
#include "core/run/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/numbers.h"
#include "engine/render/particles.h"
#include "items/store/equipment.h"
#include "world/pets/pet_bullet.h"
#include "world/pets/pet_manager.h"
#include "world/pets/radar.h"

namespace talvor {
namespace {

constexpr float kAttackInterval = 1;
constexpr float kFanStep = 20;  // Degrees.
constexpr int kSpecialEvery = 3;
constexpr float kCatchUpSpeed = 10;

}  // namespace

ENGINE_COMPONENT(Pet);

void Pet::Init(const Equipment& msg, bool onLeft) {
    iconName = msg.icon_Name;
    player = PlayerController::_instance->Owner();
    left = onLeft;
    // UpdatePos reads `player` and `left`, so both are set before it, and the next line needs its
    // `idlePos`.
    UpdatePos();
    Position(player->Position() + idlePos);
    Owner().Forward(player->Forward());

    const int quality = int(msg.quality);
    // Quality 4 gives 4 / 2 * 2 + 1 = 5 bullets when it is known, and 3 otherwise. The known case
    // is odd for any quality, so one bullet flies down the middle.
    bulletSize = msg.HasKnownQuality() ? quality / 2 * 2 + 1 : quality / 2 + 1;
    if (msg.HasKnownQuality()) ShowQuality(msg.quality);
    for (const Attribute& attribute : msg.Attri) {
        if (attribute.type == AttributeType::宠物攻击) attack = ToInt(attribute.value);
        // Kept as a multiplier: a value of 0.25 becomes 1.25, and Fight then waits 1 / 1.25 = 0.8
        // seconds between attacks.
        if (attribute.type == AttributeType::宠物攻速) attackSpeed = attribute.value + 1;
        if (attribute.type == AttributeType::宠物暴击) crit = attribute.value;
        // The added 1 lifts a positive bonus above 1, so PetBullet::Arm takes it as the whole
        // multiplier and doesn't add it to the bullet's own.
        if (attribute.type == AttributeType::宠物暴击伤害) critDamage = attribute.value + 1;
    }
}

void Pet::ShowQuality(EquipmentQuality quality) {
    meshRenderer->parameters.Set("_Pow", PetManager::_instance()->GetLightPower(quality));
    meshRenderer->parameters.Set("glowColor", PetManager::_instance()->GetOutLineColor(quality));
    // Init may run again on the same pet, so the earlier glow goes first, even when the new
    // quality brings none.
    Destroy(fx_Obj);
    if (quality == EquipmentQuality::白) return;
    const std::string name = fx_Name + std::to_string(int(quality));
    fx_Obj = Spawn("Pet/" + name, fx_Root);
    LogError("EquipmentQuality.{}==>{}", NameOf(quality), name);
}

void Pet::UpdatePos() {
    idlePos = player->Right() * (left ? -2.0f : 2.0f) - player->Forward();
}

void Pet::OnStep() {
    if (!player || GameManager::instance->IsAniming()) return;
    if (mStatus != lastStatus) {
        animator->SetBool("Run", mStatus == PetStatus::run || mStatus == PetStatus::fllow);
        animator->Speed(mStatus == PetStatus::attack ? animSpeed : 1);
        lastStatus = mStatus;
    }
    UpdateStatus();
}

void Pet::UpdateStatus() {
    distance = Distance(Position(), player->Position());
    if (!enemy && distance < maxDistance) enemy = radar->GetEnemy(Position());
    if (mStatus == PetStatus::idle)
        Idle();
    else if (mStatus == PetStatus::attack)
        Fight();
    else if (mStatus == PetStatus::fllow)
        Follow();
}

void Pet::Idle() {
    if (enemy && distance < maxDistance) {
        mStatus = PetStatus::attack;
        return;
    }
    enemy = nullptr;
    const Vec3 spot = player->Position() + idlePos;
    // At the default `fllowDistance` following starts beyond 10 units and ends at 5; the gap keeps
    // the pet from flickering between the two states.
    if (distance > 2 * fllowDistance)
        mStatus = PetStatus::fllow;
    else if (Distance(Position(), spot) < 0.5f)
        animator->SetBool("Run", false);
    else
        RunTowards(spot, movespeed);
}

void Pet::Fight() {
    // An enemy may also have gone back to the pool alive, with its room.
    if (!enemy || !enemy->ActiveInScene() || enemy->Get<Enemy>()->isDie) {
        enemy = nullptr;
        mStatus = PetStatus::idle;
        return;
    }
    if (distance > maxDistance) {
        mStatus = PetStatus::fllow;
        return;
    }
    if (Distance(Position(), enemy->Position()) > attackDistance)
        return RunTowards(enemy->Position(), PlayerMessage::Move_Speed());

    animator->SetBool("Run", false);
    attackTimer += Clock::Delta();
    if (attackTimer < kAttackInterval / attackSpeed) return;
    // The timer restarts before the animator is checked, so an attack that is still playing costs
    // this turn, and a full interval passes before the next try.
    attackTimer = 0;
    Face(enemy->Position());
    if (animator->State() == animName) return;
    animator->SetTrigger("Attack");
    if (bullet) StartRoutine(&Pet::Attack);
}

void Pet::Follow() {
    UpdatePos();
    enemy = nullptr;
    // Far behind, it covers a share of the remaining gap each step, and so moves faster the
    // farther away it is. Nearer, it aims at 0.3 of the offset, about 0.67 units from the hero,
    // well inside the default `fllowDistance` that ends the chase.
    if (distance >= maxDistance)
        Position(Lerp(Position(), player->Position() + idlePos, PlayerMessage::Move_Speed() * Clock::Delta()));
    else if (distance <= fllowDistance)
        mStatus = PetStatus::idle;
    else
        RunTowards(player->Position() + idlePos * 0.3f, kCatchUpSpeed);
}

void Pet::Face(Vec3 point) {
    Owner().LookAt(WithY(point, Position().y));
}

void Pet::RunTowards(Vec3 point, float speed) {
    animator->SetBool("Run", true);
    Face(point);
    Position(MoveTowards(Position(), point, speed * Clock::Delta()));
}

void Pet::OnMessage(Message& message) {
    message.Handle("HitAnimEvent", this, &Pet::HitAnimEvent);
}

void Pet::HitAnimEvent() {
    if (!enemy || bullet) return;
    enemy->Get<ITakeDamage>()->TakeDamage(attack, false);
    GameObjectPool::instance->ShowFor(1, fx_hit, enemy->Position() + kUp);
    SoundManager::instance()->PlaySound(audioClip);
}

Routine Pet::Attack() {
    co_await Seconds(waitTimer);
    fire_Ps->Play();
    if (playSoundOnShoot) SoundManager::instance()->PlaySound(audioClip);

    // The && stops early, so `volleys_` counts just the volleys that have both a special bullet
    // and a target; the third, the sixth and so on are special.
    const bool special = specialBullet && enemy && ++volleys_ % kSpecialEvery == 0;
    const Asset<Template> shot = special ? specialBullet : bullet;
    // Three bullets from a fire point turned to 90 degrees leave at 70, 90 and 110. The pitch is
    // dropped, so the fan stays level.
    const float leftmost = firePoint->EulerAngles().y - kFanStep * float(bulletSize - 1) / 2;
    for (int i = 0; i < bulletSize; ++i) {
        const Quat heading = Euler(0, leftmost + kFanStep * float(i), 0);
        GameObjectPool::instance->CreateObject(shot.Name(), shot, firePoint->Position(), heading)
            ->Get<PetBullet>()
            ->Fire(float(attack / bulletSize), crit, critDamage, enemy ? enemy->Position() : kZero);
    }
}

}  // namespace talvor
