#pragma once

#include "core/prelude.h"

namespace engine {
class Particles;
}

namespace talvor {

ENGINE_ENUM(DebuffType, none, Ice, Poison, Stun);

/// One of the three ailments under every enemy. Its object carries the effect, and is active while the ailment lasts.
class Debuff : public Behaviour {
public:
    void ReSetStatus();
    /// A second slow only replaces the time left: the speed stays as the first one set it.
    void InitIce(Ref<Object> enemy, float minus, float timer);
    /// A second poison replaces the values of the first.
    void InitPoison(Ref<Object> enemy, float hurt, float rate, float timer);
    /// Rolls the hero's chance to stun, and returns whether it took hold. A second stun adds to the time left.
    bool InitStun(Ref<Object> enemy);

    DebuffType type = DebuffType::none;
    bool isboss = false;  ///< A stun is five times less likely.
    Ref<Particles> poisonFX;
    FIELDS(type, isboss, poisonFX);

private:
    Routine Ice();
    Routine Poison();
    Routine Stun();

    Ref<Object> target;
    float iceTimer = 0, iceMinus = 0;
    float poisonHurt = 0, poisonRate = 0, poisonTimer = 0;
    float stunTimer = 0;
    bool iceing = false, poisoning = false;
};

}  // namespace talvor
