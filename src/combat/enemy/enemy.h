#pragma once

#include "combat/enemy/take_damage.h"
#include "core/pool/game_object_pool.h"

namespace engine {
class Animator;
class MeshRenderer;
class NavAgent;
class Particles;
struct Sound;
}  // namespace engine

namespace talvor {

class Debuff;
class EnemyAttack;
class EnemySpwaner;
class LifeBar;
class PlayerController;
struct EnemyMessage;

/// One enemy. It waits at home, chases the hero, attacks within its range, walks home when he escapes, and hides while
/// he is far away. A spawn point takes it from the pool and sets it up with the operations below, in their order.
class Enemy : public Behaviour, public ITakeDamage, public Common::IResetable, public Common::IOnDestory {
public:
    enum class enemyStatus { idle, run, attack, die, back, stun };

    // Setting it up.
    void OnReset() override;
    virtual void SetModel(Asset<Template> model);
    /// Ranges, timing and speed. Where it stands now becomes its home.
    virtual void InitEnemy(const EnemyMessage& msg);
    /// Hit points, attack and experience by level; this brings it to life.
    virtual void InitEnemy(int level, Ref<EnemySpwaner> spwaner, int coin, int gem, int ston, bool isSplite);
    void SetWeapon(Asset<Template> from);
    /// Takes a floating bar if the hero is near enough. `id` is its drop id; its rank, not `boss`, chooses the bar.
    void InitBar(bool boss, int id);

    EnemyType GetEnemyType() override;
    EnemyAttackType GetAttackType() override;
    EnemyMoveType GetMoveType() override;
    void MinusSpeed(float minus, float timer) override;
    void PoisonMinus(float hurt, float rate, float timer) override;
    void TakeDamage(int hit, bool crit) override;
    void SecKill() override;
    void HitBack(float pos) override;

    virtual void Die();
    void StunEnd();
    /// The moment at which an attack animation strikes. The weapon keeps its own time.
    virtual void AttackPoint() {}
    void ShowBody(bool shown);

    void OnStep() override;
    void OnLateFrame() override;
    void OnContactEnter(Collider& other) override;
    void OnGizmos() override;
    void OnDestorys() override;

    /// Whether it is alive, and its boss flag.
    Event<bool, bool> OnLifeChanged;

    bool isBoss = false;
    float barPoint = 3;  ///< The height of its bar and of damage numbers, before its scale.
    float showDistance = 35;
    Asset<Template> diePrefab;
    Asset<Sound> clip_die, clip_attack_Far, clip_attack_Near;
    Ref<Debuff> Ice, Poison, Stun;
    Ref<Particles> speedFX;   ///< Optional; stopped at death.
    Ref<NavAgent> meshAgent;  ///< Optional.
    // An enemy record replaces these.
    float MaxSpeed = 1.5f, MoveSpeed = 1.5f;
    float AttackTime = 1;  ///< Seconds in one attack cycle.
    float waitTimer = 0;   ///< The delay handed to the weapon.
    float attack_Distance = 1, track_Distance = 6;
    FIELDS(isBoss, barPoint, showDistance, diePrefab, clip_die, clip_attack_Far, clip_attack_Near, Ice, Poison, Stun,
           speedFX, meshAgent, MaxSpeed, MoveSpeed, AttackTime, waitTimer, attack_Distance, track_Distance);

    enemyStatus mStatus = enemyStatus::idle;
    bool isDie = false;
    int level = 0, Exp = 10, Attack = 0;
    int64_t hp = 10, curryHP = 0;
    float curry_Track_Distance = 0;
    Vec3 startpos, roomPos;
    Ref<Animator> animator;
    Ref<EnemySpwaner> Spwaner;
    Ref<EnemyAttack> weapon;
    Ref<LifeBar> bar;

protected:
    static constexpr float kWarningSeconds = 0.3f;
    static constexpr float kBodySeconds = 3;  ///< From death until the object goes.

    void OnDestroy() override { DeleteBar(); }

    /// One turn of the state machine, in which the hero is chased within `reach`.
    void Act(float reach);
    /// While it rests with the hero out of reach: hides or shows it by his distance.
    virtual void UpdatePresence();
    /// One step of the attack cycle.
    virtual void AttackFunc();

    void FindHero(Ref<Object> hero);
    float DistanceToHero() const { return Distance(player->Position(), Position()); }
    void Running(bool running);
    void WarnOnBar();
    void Appear();
    void RollStun();
    /// Shows the number and takes it off the hit points.
    void Wound(int hit, bool crit);
    float LifeLeft() const { return float(curryHP) / float(hp); }
    /// What every death begins with: the hero's heal and experience, the fall and the sinking.
    void Collapse();
    void ReturnToSpawnPoint();
    void StopWeapon();

    Ref<Object> player;
    Ref<PlayerController> playerCo;
    Ref<MeshRenderer> body_;
    Asset<Sound> clip_attack;
    float distance = 0;     ///< To the hero, at the last check.
    float timer = 0;        ///< The attack cycle's clock.
    bool showIcon = false;  ///< This cycle's warning has been given.

private:
    void Chase(float reach);
    /// Returns whether it has arrived.
    bool WalkHome();
    void WalkTowards(Vec3 point);
    void Hide();
    void DeleteBar();
    Vec3 worldPosition() const { return Position() + kUp * (barPoint * Owner().Scale().y); }
    Routine Down();
    Routine KnockBack(float pos);

    int coin = 0, gem = 0, ston = 0, dropid = 0;
    std::string bulletPath;
    float bulletHeight = 0, bulletDistance = 0;
    bool hidden_ = false;
    int flashFrames_ = 0;
};

/// Turns an object towards a point without tipping it.
inline void TurnTowards(Object& object, Vec3 point) {
    object.LookAt(WithY(point, object.Position().y));
}

}  // namespace talvor
