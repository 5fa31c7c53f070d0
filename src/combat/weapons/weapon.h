#pragma once

#include "core/prelude.h"
#include "items/store/item_types.h"

namespace talvor {

class Talvor;
class TalvorFlier;

/// The worn weapon, a component on the hero that turns his attack events into volleys of blades. This class is the
/// heavy kind, a piercing fan, and the bouncing kind, one blade at a time.
class Weapon : public Behaviour {
public:
    Asset<Template> prefab;
    WeaponType mtype = WeaponType::Light;
    float mAttack = 0;  ///< The share of the hero's attack that a blade carries.
    int size = 0;       ///< Blades in a volley.

    /// Takes up the hero's present attributes.
    virtual void Init(WeaponType type, int quality);
    /// Removes its blades, and then itself.
    virtual void DestoryWeapon();
    /// The first event of an attack cycle (0) fires; the second (1) fires only if the first did not come.
    virtual void StartAttack(int status);
    /// What a blade launched now carries.
    float GetAttack() const;

    /// A narrow fan of blades that start as the hero's children.
    void Ready();
    /// Leaves it without blades or attack.
    void ReInit();

protected:
    /// Whether this event of the cycle fires.
    bool TakeTurn(int status);
    /// A new blade, as the hero's child.
    Ref<Talvor> Launch(Asset<Template> from, float attack, Vec3 offset, float yaw);
    /// How far the i-th of `count` things that are `gap` apart lies from their middle.
    static float Spread(int i, int count, float gap) { return gap * (float(i) - float(count - 1) / 2); }

    int Fsize = 0, Asize = 0, Side = 0, Backs = 0;  // The hero's double, angle, side and back shots.

private:
    void WeightTalvor();
    Routine CycleTalvor();
    void DestroyBlades();

    float DistanceAdd = 0, heightAdd = 0, disang = 10;
    bool isShttted = false;
    std::vector<Ref<Talvor>> talvor;
    Ref<Object> playerAnim;
};

/// The light kind: a ring of blades that orbit the hero and dart at enemies, and straight shots to his sides and back.
class WeaponLight : public Weapon {
public:
    std::vector<Ref<TalvorFlier>> talvorL;

    void Init(WeaponType type, int quality) override;
    void DestoryWeapon() override;
    void StartAttack(int status) override;
    void Shoot();

private:
    void SideShoot();
    void BackSoot();
    void BaseShoot();

    Asset<Template> prefab_Back;
};

}  // namespace talvor
