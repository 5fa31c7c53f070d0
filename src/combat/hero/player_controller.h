#pragma once

#include <cstdint>

#include "core/prelude.h"
#include "items/store/item_types.h"

namespace engine {
class Animator;
class CharacterController;
struct Material;
class Particles;
struct Sound;
}  // namespace engine

namespace talvor {

class LifeBar;
class MoveUpDown;
class Weapon;
class WeaponModel;

/// The hero. He walks by the stick, turns towards the nearest enemy in range and runs his attack animation, whose
/// events fire the worn weapon. He keeps copies of the attribute sheet's combat values, which are refreshed when his
/// equipment or skills change.
class PlayerController : public Behaviour {
public:
    ENGINE_NESTED_ENUM(PlayerStatus, idle, run, attack, die, fly);

    static inline Ref<PlayerController> _instance;

    Ref<Animator> animator;  ///< Its object is the hero's model.
    Ref<CharacterController> cc;
    Ref<MoveUpDown> flier;
    Ref<Object> targetRing, shield, invincibleGo;
    Ref<Particles> dropFX, level, RagePs;
    Ref<Object> bigTalvorRoot;               ///< Where his hand holds the heavy blade.
    std::vector<Asset<Material>> materials;  ///< Of the floating weapon, by quality.
    Asset<Template> weightPrefab, cyclePrefab;
    Asset<Sound> clip_hurt, clip_die;
    float barPoint = 0;  ///< The height of his bar.
    FIELDS(animator, cc, flier, targetRing, shield, invincibleGo, dropFX, level, RagePs, bigTalvorRoot, materials,
           weightPrefab, cyclePrefab, clip_hurt, clip_die, barPoint);

    /// Starts him, or starts him afresh after a revive.
    void Init();

    // Life.
    int64_t curryHp = 0, maxHP = 0;
    int recoverHP = 0;  ///< Each second.
    bool isdie = false;
    Ref<LifeBar> bar;
    /// A blow, less his flat reduction, unless he dodges it.
    void TakeDamage(int64_t damage);
    /// The same after the equipment's reduction of bullet damage, and of contact damage.
    void BulletDamage(int64_t damage);
    void TrigerDamage(int damage);
    void AddHP(int add);
    void ReHpByKill();
    void ReHpByAttack();
    /// Heals him in full.
    void LevelUp();
    void UpdateHP();

    // Buffs.
    float hurtPercent = 1;
    bool isInvincible = false, Rageing = false;
    Event<bool> OnRageChanged;
    /// `damage` is the share of his present attack that he gains; `speed` is added to his attack speed.
    void RagePlayer(bool israge, float damage, float speed);
    /// Takes the share `percent` off every blow for `t` seconds.
    void AddDEF(float percent, float t);
    void DefEnd();
    void Invincible(float t);
    void InvincibleEnd();

    // Movement.
    float moveSpeed = 0, addspeed = 0;
    bool moving = false;  ///< The stick is held.
    bool flying = false;  ///< He rides his blades.
    PlayerStatus mStatus = PlayerStatus::idle;
    /// Mounts or dismounts, and saves the choice.
    void Fly(bool fly);

    // The weapon.
    Ref<Object> targetEnemy;
    bool Attacking = false;
    Ref<Weapon> weapon;
    Ref<WeaponModel> weaponPoint;
    WeaponType weaponType = WeaponType::Light;
    int animLayer = 1;
    bool noWeapon = true;
    bool waiting = false;  ///< The weapon is stowed.
    /// Builds the worn weapon anew; a negative `id` leaves him without one.
    void ChangeWeapon(int id);
    /// Stows the weapon for a flight, and gives it back.
    void ReBackWeapon();
    void ReSetWeapon();

    // His copies of the attribute sheet.
    float mAttack = 0, mAttack_Speed = 0, tempAttack = 0, tempAttackSpeed = 0;
    float Crit = 0, Crit_damage = 0, Seckill = 0;
    float Damage_Enemy = 0, Damage_Boss = 0, Damage_Ground = 0, Damage_Fly = 0, Damage_Near = 0, Damage_Far = 0;
    int Bullet_Size = 0, DoubleShoot = 0, AngleShoot = 0, Equi_SidesShoot = 0, Equi_BackShoot = 0;
    int equi_Bounce_Enemy = 0, equi_Talvor_Size = 0, equi_Knife_Size = 0;
    /// These two include rage, and the next three what the worn items' skills add. Setters store the plain part.
    float Attack() const { return mAttack + tempAttack; }
    float Attack_Speed() const { return mAttack_Speed + tempAttackSpeed; }
    int Equi_Bounce_Enemy() const;
    int Equi_Talvor_Size() const;
    int Equi_Knife_Size() const;
    void Attack(float value) { mAttack = value; }
    void Attack_Speed(float value) { mAttack_Speed = value; }
    void Equi_Bounce_Enemy(int value) { equi_Bounce_Enemy = value; }
    void Equi_Talvor_Size(int value) { equi_Talvor_Size = value; }
    void Equi_Knife_Size(int value) { equi_Knife_Size = value; }
    void ChangeProperty();
    /// Unlike `ChangeProperty`, it never lowers his maximum.
    void ChangeSkill();

    // Coins.
    Ref<Object> coinPoint;  ///< The HUD's coin counter.
    Event<int64_t> OnCoinChanged;
    /// The free coin balance. Coins that the hero earns are credited through it.
    int64_t Coin_Count() const;
    void Coin_Count(int64_t value);
    /// The point in the world that is seen under the coin counter.
    Vec3 GetCoinpoint() const;

    // Animation events.
    /// 0 is the throw, 1 its end.
    void AttackAnim(int index);
    /// He has landed from a hop.
    void ResetTalvor();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStep() override;
    void OnMessage(Message& message) override;

private:
    void OnCreate() override { _instance = this; }

    void onTouchStart();
    void OnTouching(Vec2 dir);
    void OnTouchEnd();
    void FaceTarget();
    void LowerWeapon();
    void DiscardWeapon();
    void ShowFloatingWeapon(int quality);
    void Ride(bool fly);
    void ChangeMaximum(int64_t maximum);
    void Die();
    Routine RecoverHP();
};

}  // namespace talvor
