#pragma once

#include <map>

#include "core/prelude.h"

namespace talvor {

/// The weapon of an enemy: an instance of a template under "Enemy/Weapon/", and a child of the enemy.
class EnemyAttack : public Behaviour {
public:
    /// The enemy record's projectile, and how high and how far ahead it starts.
    virtual void Init(const std::string& /*path*/, float /*h*/, float /*d*/) {}
    /// Ends everything that it is doing.
    virtual void Stop() {}
    /// One attack, after a warning of `waitTime` seconds.
    virtual void Fire(int64_t /*dam*/, float /*waitTime*/) {}

protected:
    /// A shorter path in an enemy record stands for the weapon's own projectile.
    static bool NamesProjectile(std::string_view path) { return path.size() >= 10; }
    static Ref<Object> TakeProjectile(Asset<Template> from, Vec3 position, Quat rotation = {});
    /// The projectile that it takes from the pool from now on. The pool lets that projectile go once no weapon throws
    /// it any more: not when one of several goes, for the shots that the others have in flight would go with it.
    void Throws(Asset<Template> projectile);
    void OnDestroy() override { Throws({}); }

    Object& Wielder() const { return *Owner().Parent(); }

private:
    Asset<Template> thrown_;
    /// How many weapons throw each projectile, by its key in the pool.
    static inline std::map<std::string, int, std::less<>> throwers_;
    RUN_STATICS(throwers_);
};

/// Starts an effect that plays whenever its object is switched on. An empty handle is passed over.
void Replay(Ref<Object> effect);
/// The same direction turned about the vertical.
inline Vec3 Turned(Vec3 direction, float degrees) {
    return Euler(0, degrees, 0) * direction;
}
/// Whether there is a hero, and he is no further than that from the point.
bool HeroWithin(float range, Vec3 point);
/// Where the hero is, or `otherwise` in a scene without one.
Vec3 HeroPositionOr(Vec3 otherwise);

/// How far above the ground a marker lies.
inline constexpr float kMarkerLift = 0.1f;

}  // namespace talvor
