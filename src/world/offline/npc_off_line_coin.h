#pragma once

#include "core/prelude.h"
#include "engine/anim/curve.h"

namespace talvor {

class CoinUIDrop;
class OfflineBar;

/// A character who gathers coins or experience by the wall clock, for up to four hours, and hands them over when the
/// hero walks into him. He appears when a certain enemy has been killed.
class NPCOffLineCoin : public Behaviour {
public:
    /// The members' names are part of the saved keys.
    ENGINE_NESTED_ENUM(OfflieType, coin, exp);

    OfflieType mtype = OfflieType::coin;
    int bossID = 0;           ///< The drop id whose kill brings him.
    int unlockLevel = 0;      ///< Experience: each hour yields a quarter of what this level takes.
    float earnings_Size = 0;  ///< The yield of an hour.
    float namePoint = 0;      ///< The height of his bar.
    int maxTimeLength = 14400;
    Curve curve;  ///< The height of a `DropAnim`.
    FIELDS(mtype, bossID, unlockLevel, earnings_Size, namePoint, maxTimeLength, curve);

    int earnings_Curry = 0;
    Event<int, int> OnEarningsChanged;  ///< Every second, with the seconds counted and the amount.

    std::string UnlockKey() const;
    std::string SavedKey() const;
    bool Unlocked() const;
    void Unlocked(bool unlocked);
    /// Whole seconds since the last claim; negative when the clock has been set back.
    int GetOfflineTimeToInt() const;

    /// Hands what has gathered to `pay`, and starts counting afresh.
    void Clam(const std::function<void(int)>& pay);
    /// Tosses the object from him to a spot nearby.
    Routine DropAnim(Ref<Object> go);

    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnContactEnter(Collider& other) override;

private:
    void OnEnable() override { ShowBar(true); }
    void OnDisable() override { ShowBar(false); }
    void OnDestroy() override;

    void OnEnemyDie(int dropID);
    Routine UnlockAnim();
    /// Takes a bar and starts counting.
    void Init();
    void UpdateTimer();
    void UpdateText(int t, int amount);
    void ShowBar(bool show);

    void BuildEarnings(int size);
    void DropCoin(int amount);
    void DropExp(int amount);
    CoinUIDrop& PlacedFlyIn() const;

    Ref<OfflineBar> bar;
    Vec3 worldPosition;
    DateTime lastTime;
};

/// Names an enemy and nothing more: experience, too, is gathered by `NPCOffLineCoin`.
class NPCOffLineExp : public Behaviour {
public:
    int bossID = 0;
    FIELDS(bossID);
};

}  // namespace talvor
