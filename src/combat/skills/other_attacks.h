#pragma once

#include "core/prelude.h"

// Attacks that no weapon or skill uses. The scene "Prototypes" shows them.
namespace talvor {

/// A projectile that strikes its target, and perhaps everything near it.
class DefAttack : public Behaviour {
public:
    /// A `curve` only steers, and never strikes.
    ENGINE_NESTED_ENUM(FlyType, line, curve);

    FlyType type = FlyType::line;
    Asset<Template> fx, fx_d;  ///< The impacts of an area hit and of a single one.
    float speed = 6;
    FIELDS(type, fx, fx_d, speed);

    Ref<Object> target;
    bool hitBack = false, grounHurt = false;
    float damage = 0, timer = 0;
    std::vector<Ref<Object>> objects;  ///< Those near its last impact.

    /// With `back` it knocks those near the impact back; with `group` they take half of `dam`.
    void Shot(Ref<Object> trans, bool back, bool group, int dam);
    void OnFrame() override;

private:
    void Steer();
    void Burst();
};

/// One of a ring of blades that orbit the hero and strike what they touch.
class ThunderTalvor : public Behaviour {
public:
    Asset<Template> fx;
    float rotatrSpeed = 2;  ///< Radians a second.
    float radius = 2, movespeed = 3, coolingTimer = 0.3f;
    FIELDS(fx, rotatrSpeed, radius, movespeed, coolingTimer);

    int maxSize = 0, rindex = 0;
    float defProg = 0, progress = 0;
    bool canAttack = false;

    /// Makes it blade `index` of `max`.
    void Init(int index, int max, float range);
    void UpdateSize(int size, float range);

    void OnLateFrame() override;
    void OnContactEnter(Collider& other) override;

private:
    void Cooling() { canAttack = true; }
};

/// An escort that circles its target and darts at an enemy nearby, without harming it. Its second child is its body.
class parabola : public Behaviour {
public:
    enum class Status { Orbit, Dash, Return };

    Ref<Object> target, enemy;
    float attackdistance = 0, attackSpeed = 3, attackCoolTimer = 0.5f, backSpeed = 2;
    FIELDS(target, enemy, attackdistance, attackSpeed, attackCoolTimer, backSpeed);

    Status status = Status::Orbit;
    float step = 50;  ///< Degrees a second.
    float distance = 0, cooltimer = 0;
    Vec3 dir;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Orbit();
    void FlyAt(Vec3 point);
};

}  // namespace talvor
