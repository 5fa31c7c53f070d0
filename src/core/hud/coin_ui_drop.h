#pragma once

#include "core/prelude.h"

namespace talvor {

/// A shower of reward icons that drop round this object and fly to the HUD's counters, in real time. It is only a
/// picture: crediting the reward is the caller's job. The template "UI/RewardShower" holds one, as its child "Source".
class CoinUIDrop : public Behaviour {
public:
    /// `size` is the number of icons.
    void AddCoin(int size);
    void AddGem(int size);
    void AddExp(int size);

private:
    /// How far to either side an icon may appear, and how far above at least.
    struct Scatter {
        int sideways, lowest;
    };

    void OnEnable() override { DestroyChildren(Owner()); }
    // The showers of each kind, by the routine's name; they differ only in icon, target and scatter.
    Routine buildCoin(int size) { return Build(size, prefab_Coin, target_Coin, Scatter{30, 10}); }
    Routine buildGem(int size) { return Build(size, prefab_Gem, target_Gem, Scatter{50, 20}); }
    Routine buildExp(int size) { return Build(size, prefab_Exp, target_Exp, Scatter{50, 20}); }
    Routine Build(int size, Asset<Template> icon, Ref<Object> target, Scatter scatter);

    Ref<Object> target_Coin, target_Gem, target_Exp;
    Asset<Template> prefab_Coin, prefab_Gem, prefab_Exp;
    FIELDS(target_Coin, prefab_Coin, target_Gem, prefab_Gem, target_Exp, prefab_Exp);
};

/// One icon of a shower.
class CoinAnim : public Behaviour {
public:
    /// It drops to the height `y`, rests, flies to the target and is gone.
    void Shot(Ref<Object> target, float y) { StartRoutine(&CoinAnim::Anim, target, y); }

private:
    Routine Anim(Ref<Object> target, float y);

    float speed = 6;
    FIELDS(speed);
};

}  // namespace talvor
