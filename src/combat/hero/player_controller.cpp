/*
 * Runs the hero: finding and facing a target, moving by the stick, taking and healing damage,
 * timed buffs, and building the worn weapon. OnFrame picks the target and drives the attack
 * animation, whose events come back through OnMessage to AttackAnim, which fires the weapon.
 * Equipment and skill events refresh the copied attributes, and later changes of the maximum pass
 * through ChangeMaximum so that the hit points stay within it. The isdie flag stops steering,
 * attacks, damage and healing until Init clears it, at the start or at a revive.
 */
#include "combat/hero/player_controller.h"

#include "combat/control/camera_fllow.h"
#include "combat/control/joystick.h"
#include "combat/enemy/take_damage.h"
#include "combat/hero/move_up_down.h"
#include "combat/hero/player_message.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_model.h"
#include "core/bars/bar_manager.h"
#include "core/events/event_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/numbers.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "items/store/equipment_manager.h"
#include "tools/gm_level_panel.h"
#include "world/sky/fly_controller.h"

namespace talvor {
namespace {

constexpr float kTurnRate = 0.35f;  // Of what is left, each frame.
constexpr float kBarRate = 0.35f;   // Likewise, each step.
constexpr float kRingScale = 2, kBossRingScale = 5;
constexpr float kRidingSpeedBonus = 1;
constexpr float kKillHealShare = 0.6f;
constexpr float kDyingSeconds = 2, kRetrySeconds = 0.1f;
constexpr float kCoinDepth = 15;
constexpr int kFirstWeightId = 20100, kFirstCycleId = 20200;
constexpr int kWeaponLayers = 3;

// The higher bound is tested first, since cycle ids also pass the weight test: 20099 is Light,
// 20150 is Weight and 20200 is Cycle.
WeaponType KindOf(int itemId) {
    if (itemId >= kFirstCycleId) return WeaponType::Cycle;
    return itemId >= kFirstWeightId ? WeaponType::Weight : WeaponType::Light;
}

}  // namespace

ENGINE_COMPONENT(PlayerController);

void PlayerController::OnFirstFrame() {
    // Detached from the hero, so that his own moves and turns do not carry the ring away from the
    // enemy on which OnStep places it.
    targetRing->Parent(nullptr);
    Joystick::OnJoystickMoveStart.Add(this, &PlayerController::onTouchStart);
    Joystick::OnJoystickMoving.Add(this, &PlayerController::OnTouching);
    Joystick::OnJoystickMoveEnd.Add(this, &PlayerController::OnTouchEnd);
    EquipmentManager::OnEquipItem.Add(this, &PlayerController::ChangeWeapon);
    EquipmentManager::OnPropertyChanged.Add(this, &PlayerController::ChangeProperty);
    SetInfo::OnSkillChanged.Add(this, &PlayerController::ChangeSkill);
    Init();
    invincibleGo->Active(false);
}

void PlayerController::Init() {
    shield->Active(false);
    maxHP = curryHp = PlayerMessage::HP_Max();
    bar = BarManager::_instance->GetHeroBar();
    UpdateHP();
    ChangeProperty();
    animator->Rebind();
    // Must be cleared before RecoverHP starts, because that loop ends as soon as it finds the flag
    // set.
    isdie = false;
    CancelInvoke(&PlayerController::Die);
    StartRoutine(&PlayerController::RecoverHP);
    // Ride rather than Fly: the saved choice is applied here, not written again.
    Ride(SetInfo::isFlying());
    ChangeWeapon(slot::kWeapon);
    hurtPercent = 1;
}

void PlayerController::OnMessage(Message& message) {
    message.Handle("AttackAnim", this, &PlayerController::AttackAnim);
    message.Handle("ResetTalvor", this, &PlayerController::ResetTalvor);
}

// Aiming and attacking.

void PlayerController::OnFrame() {
    if (isdie) {
        Attacking = false;
        return;
    }
    if (!GameManager::instance->IsAniming()) {
        // The target is kept even when he cannot attack with a weapon, because AttackAnim then
        // strikes it directly.
        targetEnemy = GameManager::instance->GetEnemy(Position(), true);
        Attacking = targetEnemy && !noWeapon && GMLevelPanel::autoAttck;
        if (Attacking) {
            animator->SetBool("Attack", true);
            FaceTarget();
            return;
        }
        animator->Owner().LocalRotation({});
    }
    LowerWeapon();
}

void PlayerController::FaceTarget() {
    Object& model = animator->Owner();
    Object& turning = moving ? model : Owner();  // While he is steered, his body keeps the stick's heading.
    // The height difference is dropped, so he stays upright when the enemy is above or below him.
    const Quat facing = LookRotation(WithY(targetEnemy->Position() - Position(), 0));
    // Starts from the model's heading, which is the one seen, so the turn has no jump when the
    // body takes over from the model. With 100 degrees left, one frame leaves 65 and the next
    // 42.25.
    turning.Rotation(Slerp(model.Rotation(), facing, kTurnRate));
    // The body has just taken over the model's heading; without this reset the model's own turn
    // would be added on top of it.
    if (!moving) model.LocalRotation({});
}

void PlayerController::LowerWeapon() {
    animator->SetBool("Attack", false);
    if (weaponPoint) weaponPoint->Attack(1);
}

void PlayerController::OnStep() {
    if (!bar) return;
    const Vec3 overhead = Camera::Main()->WorldToScreen(Position() + kUp * barPoint);
    bar->Position(Lerp(bar->Position(), Vec3(overhead.x, overhead.y, 0), kBarRate));

    targetRing->Active(bool(targetEnemy));
    if (!targetEnemy) return;
    // A target without this interface still gets the ring, at the ordinary size.
    const Ref<ITakeDamage> target = targetEnemy->Get<ITakeDamage>();
    targetRing->Position(targetEnemy->Position());
    targetRing->Scale(target && target->GetEnemyType() == EnemyType::boss ? kBossRingScale : kRingScale);
}

void PlayerController::AttackAnim(int index) {
    if (isdie || GameManager::instance->IsAniming()) return;
    if (noWeapon || !GMLevelPanel::autoAttck) {
        // The direct blow takes its strength from the attribute sheet, so the rage bonus in
        // tempAttack is not part of it.
        if (targetEnemy) targetEnemy->Get<ITakeDamage>()->TakeDamage(ToInt(PlayerMessage::Attack()), false);
        return;
    }
    if (weaponPoint) weaponPoint->Attack(index);
    if (weapon)
        weapon->StartAttack(index);
    else
        Log("没有武器脚本");
}

// Moving.

void PlayerController::onTouchStart() {
    if (isdie) return;
    if (!GameManager::instance->IsPlaying()) return animator->SetBool("Run", false);
    moving = true;
    mStatus = PlayerStatus::run;
}

void PlayerController::OnTouching(Vec2 dir) {
    if (isdie || !GameManager::instance->IsPlaying()) return;
    moving = true;  // Also after a landing, or a pause, in the middle of the drag.
    CameraFllow::_instance->lookAt = false;

    Object& model = animator->Owner();
    // Read before the body turns, because the model hangs on the body and turns with it.
    const Quat aim = model.Rotation();
    // The stick's y becomes the world's z, so a push of (0, 1) makes him face along positive z.
    Owner().LookAt(Position() + Vec3(dir.x, 0, dir.y));
    if (Attacking) model.Rotation(aim);  // A turn of the stick does not throw him off his target.
    cc->SimpleMove(Owner().Forward() * (moveSpeed + addspeed));
    animator->SetFloat("Speed", Angle(Vec3(dir, 0), Owner().Forward()) > 90 ? 1 : 0);
    if (!flying) animator->SetBool("Run", true);
}

void PlayerController::OnTouchEnd() {
    if (isdie) return;
    if (GameManager::instance->IsPlaying()) {
        targetEnemy = nullptr;
        moving = false;
    }
    animator->SetBool("Run", false);
}

void PlayerController::Fly(bool fly) {
    if (isdie) return;
    SetInfo::isFlying(fly);
    Ride(fly);
}

void PlayerController::Ride(bool fly) {
    // The saved choice may say yes while flying stays false, as long as CanFlying refuses.
    // Everything below follows the result, not the wish.
    flying = fly && SetInfo::CanFlying();
    addspeed = flying ? kRidingSpeedBonus : 0;
    flier->MoveByTalvor(flying, true);
    if (flying) animator->SetBool("Run", false);
}

void PlayerController::ResetTalvor() {
    moving = false;
    dropFX->Play();
}

// Damage and healing.

void PlayerController::TakeDamage(int64_t damage) {
    if (isdie || GameManager::instance->IsAniming() || isInvincible || GMLevelPanel::invincible) return;
    // The flat reduction comes before the factor: a blow of 120 against a Miss_Hurt of 20 lets 100
    // through, and a hurtPercent of 0.5 makes that 50.
    const int64_t through = SaturatingSub(damage, PlayerMessage::Miss_Hurt());
    // A blow that is absorbed whole shows a 1 but costs no hit points, and ends before the dodge
    // roll, the event and the hit animation.
    if (through <= 0) return BarManager::_instance->ShowPlayerHurt(Owner(), 1);
    if (Random::Value() < PlayerMessage::Elude()) return BarManager::_instance->ShowPlayerHurt(Owner(), "m");

    GameManager::instance->VibratorOnce();
    const int64_t hurt = ToInt64(hurtPercent * float(through));
    BarManager::_instance->ShowPlayerHurt(Owner(), hurt);
    // Sent before the subtraction, so listeners receive the hit points from before the blow
    // together with its size.
    EventManager::Instance().Emit(GameEventType::Player_TakeDamage, curryHp, hurt);
    if (!PlayerMessage::Skill_Equi_invincible) curryHp = SaturatingSub(curryHp, hurt);
    UpdateHP();

    isdie = curryHp <= 0;
    animator->SetTrigger(isdie ? "Die" : "Hit");
    SoundManager::instance()->PlaySound(isdie ? clip_die : clip_hurt);
    if (!isdie) return;
    // Needed here because OnFrame returns early once isdie is set and would leave the attack
    // animation running.
    LowerWeapon();
    Invoke(&PlayerController::Die, kDyingSeconds);
}

void PlayerController::BulletDamage(int64_t damage) {
    // Two flat reductions follow one another: 100 less a bullet reduction of 30 and a Miss_Hurt of
    // 20 leaves 50. A result of 0 or below is caught in TakeDamage.
    TakeDamage(SaturatingSub(damage, PlayerMessage::Equi_Minus_BulletHurt));
}

void PlayerController::TrigerDamage(int damage) {
    // Widened to 64 bits before the subtraction, so that it cannot overflow an int.
    TakeDamage(int64_t(damage) - PlayerMessage::Equi_Minus_TrggerHurt);
}

void PlayerController::Die() {
    // A revive sets play going, so its offer waits for a panel, a story scene or a flight that is under way.
    if (GameManager::instance->IsPlaying())
        GameManager::instance->GameEnd();
    else
        Invoke(&PlayerController::Die, kRetrySeconds);
}

void PlayerController::AddHP(int add) {
    if (add <= 0 || isdie || curryHp == maxHP) return;
    // Shows the whole amount even where the cap lets in less: at 95 of 100, healing 10 shows 10
    // and adds 5.
    BarManager::_instance->ShowRelHP(Owner(), add);
    curryHp = std::min(maxHP, SaturatingAdd(curryHp, add));
    UpdateHP();
}

Routine PlayerController::RecoverHP() {
    while (!isdie) {
        co_await Seconds(1);
        // The rate is read anew each second, so a changed recoverHP needs no restart. If he died
        // during the wait, AddHP does nothing and the loop then ends.
        AddHP(recoverHP);
    }
}

void PlayerController::ReHpByAttack() {
    AddHP(ToInt(PlayerMessage::Leech() * PlayerMessage::Attack()));
}

void PlayerController::ReHpByKill() {
    // With an attack of 200 and a kill recovery of 0.5, a kill heals 200 * 0.6 * 0.5 = 60.
    AddHP(ToInt(PlayerMessage::Attack() * kKillHealShare * PlayerMessage::Hp_Recover_byKill()));
}

void PlayerController::LevelUp() {
    level->Play();
    curryHp = maxHP;
    UpdateHP();
}

void PlayerController::UpdateHP() {
    if (bar) bar->UpdateBar(curryHp, maxHP);
}

// Buffs.

void PlayerController::RagePlayer(bool israge, float damage, float speed) {
    Rageing = israge;
    OnRageChanged(israge);
    // A fixed amount worked out at the call, which later changes of mAttack do not alter. It
    // builds on Attack(), so a second call during a rage counts the running bonus: 100 with a
    // share of 0.5 gains 50, then 75.
    tempAttack = israge ? Attack() * damage : 0;
    tempAttackSpeed = israge ? speed : 0;
    israge ? RagePs->Play() : RagePs->Stop();
    animator->SetFloat("AttackSpeed", Attack_Speed());
}

void PlayerController::AddDEF(float percent, float t) {
    Log("承伤减免{},持续{}", FormatGeneral(percent), FormatGeneral(t));
    // Replaces an earlier reduction instead of stacking with it; a percent of 0.25 leaves a factor
    // of 0.75.
    hurtPercent = 1 - percent;
    invincibleGo->Active(true);
    Invoke(&PlayerController::DefEnd, t);
}

void PlayerController::DefEnd() {
    hurtPercent = 1;
    invincibleGo->Active(false);
}

void PlayerController::Invincible(float t) {
    Log("无敌开始{}", FormatGeneral(t));
    isInvincible = true;
    invincibleGo->Active(true);
    // Without this, the end set by an earlier call would cut the new period short.
    CancelInvoke(&PlayerController::InvincibleEnd);
    Invoke(&PlayerController::InvincibleEnd, t);
}

void PlayerController::InvincibleEnd() {
    isInvincible = false;
    invincibleGo->Active(false);
}

// Attributes.

int PlayerController::Equi_Bounce_Enemy() const {
    // The skill part is read live, so it counts at once, while the stored part waits for the next
    // ChangeProperty.
    return equi_Bounce_Enemy + PlayerMessage::Skill_Equi_Bounce_Enemy;
}

int PlayerController::Equi_Talvor_Size() const {
    return equi_Talvor_Size + PlayerMessage::Skill_Equi_Talvor_Size;
}

int PlayerController::Equi_Knife_Size() const {
    return equi_Knife_Size + PlayerMessage::Skill_Equi_Knife_Size;
}

void PlayerController::ChangeMaximum(int64_t maximum) {
    // A higher maximum brings its gain along as hit points, and a lower one only cuts what exceeds
    // it: 80 of 100 becomes 100 of 120, or 60 of 60.
    if (maximum > maxHP) curryHp = SaturatingAdd(curryHp, maximum - maxHP);
    maxHP = maximum;
    curryHp = std::min(curryHp, maxHP);
    UpdateHP();
}

void PlayerController::ChangeProperty() {
    ChangeMaximum(PlayerMessage::HP_Max());
    mAttack = PlayerMessage::Attack();
    mAttack_Speed = PlayerMessage::Attack_Speed();
    Crit = PlayerMessage::Crit();
    Crit_damage = PlayerMessage::Crit_Damage();
    Damage_Enemy = PlayerMessage::Damage_Enemy();
    Damage_Boss = PlayerMessage::Damage_Boss();
    Damage_Ground = PlayerMessage::Damage_Ground();
    Damage_Fly = PlayerMessage::Damage_Fly();
    Damage_Near = PlayerMessage::Damage_Near();
    Damage_Far = PlayerMessage::Damage_Far();
    Seckill = PlayerMessage::Skill_Equi_Seckill;
    // Compares with the old copy, so Bullet_Size may be refreshed only after this line.
    // ChangeWeapon does not call back into this method, so there is no loop.
    if (Bullet_Size != PlayerMessage::Bullet_Size()) ChangeWeapon(slot::kWeapon);
    Bullet_Size = PlayerMessage::Bullet_Size();
    DoubleShoot = PlayerMessage::DoubleShoot();
    AngleShoot = PlayerMessage::AngleShoot();
    Equi_SidesShoot = PlayerMessage::Equi_SidesShoot;
    Equi_BackShoot = PlayerMessage::Equi_BackShoot;
    moveSpeed = PlayerMessage::Move_Speed();
    recoverHP = PlayerMessage::HP_Recover();
    equi_Bounce_Enemy = ToInt(PlayerMessage::Equi_Bounce_Enemy);
    equi_Talvor_Size = PlayerMessage::Equi_Talvor_Size;
    equi_Knife_Size = PlayerMessage::Equi_Knife_Size;
    animator->SetFloat("AttackSpeed", Attack_Speed());
}

void PlayerController::ChangeSkill() {
    ChangeMaximum(std::max(maxHP, PlayerMessage::HP_Max()));
    moveSpeed = PlayerMessage::Move_Speed();
    recoverHP = PlayerMessage::HP_Recover();
}

// The weapon.

void PlayerController::ChangeWeapon(int id) {
    // Of id only the sign counts; the weapon itself is read from the weapon slot, whichever slot
    // the equip event names.
    DiscardWeapon();
    // All weapon layers go to 0 first, so that the previous kind's animation does not linger, also
    // when he ends up without a weapon.
    for (int layer = 1; layer <= kWeaponLayers; ++layer) animator->LayerWeight(layer, 0);
    const OwnedItem worn = EquipmentManager::equipmentInClothing[slot::kWeapon];
    noWeapon = id < 0 || !worn || worn->id < 0;
    if (noWeapon) return;

    weaponType = KindOf(worn->id);
    if (weaponType == WeaponType::Light)
        weapon = Owner().Add<WeaponLight>();
    else
        weapon = Owner().Add<Weapon>();
    weapon->Init(weaponType, int(worn->quality));
    // Takes its blade from weapon->prefab, so it has to follow the creation and Init of the
    // weapon.
    if (weaponType != WeaponType::Light) ShowFloatingWeapon(int(worn->quality));

    // The three kinds must have the values 0 to 2, or the layer would lie outside the range that
    // the loop above clears.
    animLayer = 1 + int(weaponType);
    animator->LayerWeight(animLayer, 1);
    animator->SetFloat("AttackSpeed", Attack_Speed());
    ChangeMaximum(PlayerMessage::HP_Max());
    // A weapon changed in mid-flight is built in full and then stowed at once, so that ReSetWeapon
    // can bring it back later.
    if (FlyController::instance && FlyController::instance->isFly()) ReBackWeapon();
}

void PlayerController::ShowFloatingWeapon(int quality) {
    const bool heavy = weaponType == WeaponType::Weight;
    const Asset<Model> blade = weapon->prefab->Root().GetInChildren<MeshRenderer>()->model;
    weaponPoint = Spawn(heavy ? weightPrefab : cyclePrefab)->Get<WeaponModel>();
    weaponPoint->InitWeight(blade, materials.at(quality), heavy ? bigTalvorRoot : nullptr);
}

void PlayerController::DiscardWeapon() {
    if (weapon) weapon->DestoryWeapon();
    if (weaponPoint) Destroy(weaponPoint->Owner());
    // Both references are cleared because other methods take a null to mean that there is nothing
    // to fire or discard.
    weapon = nullptr;
    weaponPoint = nullptr;
}

void PlayerController::ReBackWeapon() {
    // With nothing to stow, waiting stays as it was; a second call during the same flight
    // therefore changes nothing.
    if (!weapon) return;
    waiting = true;
    DiscardWeapon();
}

void PlayerController::ReSetWeapon() {
    ChangeWeapon(slot::kWeapon);
    waiting = false;
}

// Coins.

int64_t PlayerController::Coin_Count() const {
    return SetInfo::Coin_Free();
}

void PlayerController::Coin_Count(int64_t value) {
    // Saved before the event goes out, so a listener that reads the balance finds the new value.
    SetInfo::Coin_Free(value);
    OnCoinChanged(value);
}

Vec3 PlayerController::GetCoinpoint() const {
    const Vec3 counter = coinPoint->Position();
    // A screen point alone fits a whole line of sight, so a fixed depth picks one point on it.
    return Camera::Main()->ScreenToWorld({counter.x, counter.y, kCoinDepth});
}

}  // namespace talvor
