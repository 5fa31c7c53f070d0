#pragma once

#include "combat/enemy/take_damage.h"
#include "core/pool/game_object_pool.h"
#include "items/store/item_types.h"

namespace engine {
class BoxCollider;
}

namespace talvor {

/// The rule by which a blade or a skill strikes. The hero heals by his leech; then an ordinary enemy may die outright;
/// else it takes `damage`, perhaps as a critical hit. The chances are those of the attribute sheet unless given.
void BladeHit(ITakeDamage& target, int damage);
void BladeHit(ITakeDamage& target, int damage, float instantKillChance, float critChance);

/// The base of the flying blades: a trigger with a visible blade and a trail, which strikes the enemies it touches.
class Talvor : public Behaviour, public Common::IResetable, public Common::IOnDestory {
public:
    WeaponType type = WeaponType::Light;
    Ref<Object> model;  ///< The visible blade.
    Ref<Object> line;   ///< Its trail.
    Ref<BoxCollider> mcollider;
    Asset<Template> fx_hit;
    FIELDS(type, model, line, mcollider, fx_hit);

    float movespeed = 0;  ///< Each frame.
    int attack = 0;
    float minus = 1;  ///< The share of `attack` that its next hit does.

    /// Launches it.
    virtual void Init(float /*power*/, Vec3 /*pos*/, Quat /*rota*/) {}
    /// Its damage with the hero's bonuses against that sort of enemy.
    int GetAttack(ITakeDamage& td) const;
    static Vec3 RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle);

    void OnContactEnter(Collider& other) override;
    void OnReset() override {}
    void OnDestorys() override {}

protected:
    virtual void Strike(Object& /*enemy*/, ITakeDamage& /*td*/) {}

    /// Places it, still and harmless, and grows the visible blade to `scale`.
    void Appear(float power, Vec3 pos, Quat rota, float scale, float seconds);
    /// Sets it free, with its trail and its edge.
    void Release(float speed);
    void Advance() { Owner().Translate(kForward * movespeed); }
    /// One frame's flight towards a point, turning the more sharply the nearer it is.
    void HomeOn(Vec3 point, float agility, float unitsPerSecond);
    void ShowHit(const Object& enemy, float height) const;
    /// A panel or a story scene holds play.
    static bool Held();
};

/// Flies straight and pierces; pooled.
class TalvorWeight : public Talvor {
public:
    int Puncture = 0;  ///< The enemies that it can still pass through.

    void Init(float power, Vec3 pos, Quat rota) override;
    void OnFrame() override;

private:
    void Strike(Object& enemy, ITakeDamage& td) override;
    Routine removeGo();
    void Collect();
};

/// Flies straight until its first hit.
class TalvorLine : public Talvor {
public:
    void Init(float power, Vec3 pos, Quat rota) override;
    void OnFrame() override;

private:
    void Strike(Object& enemy, ITakeDamage& td) override;
};

/// Homes on an enemy until its first hit.
class TalvorLight : public Talvor {
public:
    void Init(float power, Vec3 pos, Quat rota) override;
    void OnFrame() override;

private:
    void Strike(Object& enemy, ITakeDamage& td) override;
    void Fire();

    float mtimer = 0;
    Ref<Object> target;
};

}  // namespace talvor
