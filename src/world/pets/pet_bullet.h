#pragma once

#include "core/prelude.h"

namespace engine {
class Renderer;
struct Sound;
}  // namespace engine

namespace talvor {

struct ITakeDamage;

/// A pet's pooled projectile, and the base of its impacts. This one flies straight, and leaves its `fx` on the first
/// enemy that it meets; when that is an impact, the impact does the damage.
class PetBullet : public Behaviour {
public:
    Asset<Template> fx;
    float speed = 0;  ///< Each frame.
    float lifeTime = 0;
    float critDamage = 1;  ///< A pet's own multiplier replaces it when that is above 1, and otherwise adds to it.
    Asset<Sound> audioClip;
    FIELDS(fx, speed, lifeTime, critDamage, audioClip);

    float attack = 0, crit = 0;
    bool isPlayed = false;

    /// Launches it as a projectile.
    virtual void Fire(float damage, float critChance, float cd, Vec3 target);
    /// Starts it as an impact.
    virtual void Fire(int /*damage*/, bool /*critical*/) {}

    void OnFrame() override { Move(); }
    void OnContactEnter(Collider& other) override { Trigger(other); }

protected:
    struct Blow {
        int damage;
        bool critical;
    };

    virtual void Move();
    virtual void Trigger(Collider& other);

    void Arm(float damage, float critChance, float cd);
    Blow RollBlow() const;
    /// Takes `fx` from the pool and fires it there. False when it is no impact, and only shows.
    bool Burst(Vec3 point, Blow blow) const;

private:
    Routine Recycle();

    float multiplier_ = 1;
};

/// Rises to a point above its target, and drops its impact on the ground there. Its `speed` is for each second.
class TraceBullet : public PetBullet {
public:
    using PetBullet::Fire;
    void Fire(float damage, float critChance, float cd, Vec3 target) override;

private:
    void Move() override;
    void Trigger(Collider&) override {}

    Vec3 targetPos;
    bool fire = false;
};

/// Weaves, and strikes every enemy that it passes through.
class WindBullet : public PetBullet {
public:
    float angle = 30;
    FIELDS(angle);

    using PetBullet::Fire;
    void Fire(float damage, float critChance, float cd, Vec3 target) override;

private:
    void Move() override;
    void Trigger(Collider& other) override;

    float loop = 0;
    Vec3 dir;
};

/// An area that hurts each enemy who enters it, and whose pieces shrink away.
class PetImpact : public PetBullet {
public:
    std::vector<Ref<Object>> ices;  ///< The pieces.
    FIELDS(ices);

    bool isCrit = false;

    using PetBullet::Fire;
    void Fire(int damage, bool critical) override;

protected:
    virtual void Hurt(ITakeDamage& enemy);
    virtual Routine Anim();

private:
    void OnCreate() override;
    void Trigger(Collider& other) override;

    std::vector<Vec3> scales;
};

class BulletBoom : public PetImpact {};
class WindHurt : public PetImpact {};

/// Also freezes. It ends when its pieces have gone.
class IceHurt : public PetImpact {
    void Hurt(ITakeDamage& enemy) override;
    Routine Anim() override;
};

/// Poisons in place of striking.
class PoisonHurt : public PetImpact {
    void Hurt(ITakeDamage& enemy) override;
};

/// Burning ground, which cools from `Color` to `defColor`.
class FireHurt : public PetImpact {
public:
    Ref<Renderer> mesh;
    engine::Color Color, defColor;
    FIELDS(mesh, Color, defColor);

private:
    Routine Anim() override;
};

}  // namespace talvor
