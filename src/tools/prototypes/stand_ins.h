#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
struct Material;
}  // namespace engine

// Rough stand-ins for the hero, enemies and scenery, to try out movement and looks in the scene "Prototypes".
namespace talvor {

/// Chases a target and turns to it in the rhythm of an attack. It carries a weapon that it never fires.
class EnemyTest : public Behaviour {
public:
    ENGINE_NESTED_ENUM(enemyStatus, idle, run, attack, die);

    void OnFirstFrame() override;
    void OnFrame() override;

    enemyStatus mStatus = enemyStatus::idle;
    float MoveSpeed = 1.5f, AttackTime = 1;
    float attack_Distance = 1, track_Distance = 6;
    Ref<Object> player;
    std::string weaponName = "Near_1";
    FIELDS(mStatus, MoveSpeed, AttackTime, attack_Distance, track_Distance, player, weaponName);

private:
    void Measure();

    float timer = 0, distance = 0;
};

/// Follows the joystick. With a target it keeps facing that, and shows which way it steps.
class TP2 : public Behaviour {
public:
    void Move(Vec2 stick);

    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Animator> animator;
    Ref<Object> targetEnemy;
    float moveSpeed = 0;
    Ref<Object> 前, 后, 左, 右;  ///< Markers for front, back, left and right.
    FIELDS(animator, targetEnemy, moveSpeed, 前, 后, 左, 右);

    bool Attacking = false;
    float angle0 = 0, angle1 = 0;  ///< From its last step to its facing, with and without a sign.
};

/// Follows the joystick, and picks one of the three nearest enemies anew in every frame.
class TestPlayer : public Behaviour {
public:
    static inline Ref<TestPlayer> _instance;
    static inline Ref<Object> targetEnemy;
    static inline bool Attack = false;  ///< The last target was in reach.
    RUN_STATICS(Attack);

    void OnFirstFrame() override;
    void OnFrame() override;

    float Attack_Distance = 0, moveSpeed = 0;
    Ref<Animator> animator;
    FIELDS(Attack_Distance, moveSpeed, animator);

private:
    void OnCreate() override { _instance = this; }
};

/// Tells a grass material where the hero is.
class TestGrass : public Behaviour {
public:
    static constexpr int kTemplates = 4;

    /// Plants a round field of copies of its first four children, under a new child "Root", which it returns.
    Object& Grow();

    void OnFrame() override;

    Asset<Material> mat;
    FIELDS(mat);
};

/// With `sc` it leans over as the hero walks on past it; without, it turns as the camera does.
class TestTree : public Behaviour {
public:
    void OnFirstFrame() override;
    void OnStep() override;
    void OnFrame() override;

    bool sc = false;
    FIELDS(sc);

private:
    Ref<Object> target;
};

/// Logs its contacts as they begin and end.
class TrigerTest : public Behaviour {
public:
    void OnContactEnter(Collider&) override { Log("OnTriggerEnter==>{}", Owner().Name()); }
    void OnContactLeave(Collider&) override { Log("OnTriggerExit==>{}", Owner().Name()); }
};

}  // namespace talvor
