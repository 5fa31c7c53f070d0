#pragma once

#include "combat/weapons/talvor.h"

namespace talvor {

/// The bouncing blade. It circles among the enemies round the hero's target, weaker with every hit, until its bounces
/// are spent; if it runs out of enemies first, it flies back to him.
class TalvorCycle : public Talvor {
public:
    float timeLenght = 0.5f;  ///< The seconds in which it catches up with a distant enemy.
    FIELDS(timeLenght);

    int bounce = 0;  ///< The hits that it has left after the next.

    void Init(float power, Vec3 pos, Quat rota) override;
    /// The enemies within reach of the hero's target, or of the blade when he has none.
    std::vector<Ref<Object>> RaySpheres() const;
    /// A random enemy within reach of the blade; `other` only if it is the only one.
    Ref<Object> RaySphere(Ref<Object> other) const;

    void OnFrame() override;

private:
    void Strike(Object& enemy, ITakeDamage& td) override;
    void Fire();
    void End() { back = true; }
    Routine MoveTest();
    /// Sorts the route by distance from the hero's target, nearest first.
    void Pax(const Object& target);
    // One frame of the route each. They tell whether it goes on.
    bool PassThrough();
    bool Circle();
    void FlyAt(Vec3 point, float unitsPerSecond);

    std::vector<Ref<Object>> enemis;  // The route.
    size_t moveindex = 0;
    float catchUp_ = 0;
    bool moveForword = false;  // It has no route.
    bool back = false;
};

}  // namespace talvor
