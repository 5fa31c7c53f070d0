#pragma once

#include "combat/weapons/talvor.h"

namespace engine {
struct Sound;
}

namespace talvor {

class WeaponLight;

/// A blade of the light weapon's ring. It orbits the hero, darts at an enemy, flies back and settles into its place.
/// Once it has struck, it sets out again by itself whenever the hero has a target.
class TalvorFlier : public Talvor {
public:
    ENGINE_NESTED_ENUM(TalvorStatus, idle, attack, back, back2Idle, none);

    Asset<Sound> clip_idle;  ///< Played as it settles.
    float rotatrSpeed = 2;   ///< Radians a second.
    float radius = 2;
    float fllowSpeed = 2;
    FIELDS(clip_idle, rotatrSpeed, radius, fllowSpeed);

    TalvorStatus status = TalvorStatus::idle;

    /// Joins the ring as number `id` of `max`.
    void InitBase(Ref<WeaponLight> owner, int id, int max);
    /// Sets out from its place in the ring at an enemy of its own choosing, unless it is already out.
    void Init(float power, Vec3 pos, Quat rota) override;
    void back() { status = TalvorStatus::idle; }

    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Strike(Object& enemy, ITakeDamage& td) override;
    void Fire();
    void ApplyStatus();
    void Orbit();
    void Dart();
    void FlyBack();
    void Settle();

    TalvorStatus lastStatus = TalvorStatus::idle;
    Ref<WeaponLight> weapon;
    Ref<Object> target;
    float mtimer = 0;
    float defProg = 0;  // Its angle in the ring.
    Vec3 rotaPos;       // Its place in the ring.
};

}  // namespace talvor
