#pragma once

#include <deque>

#include "engine/render/sprite.h"
#include "world/fly_game/fly_game.h"

namespace engine {
class Line;
class SpriteRenderer;
class WorldText;
struct Sound;
}  // namespace engine

namespace talvor {

/// What a ring pays.
struct FlyReward {
    enum Kind { kCoins, kGems, kSmallKey, kBigKey };

    int id = kCoins;
    int count = 0;
    float timer = 0;  ///< Seconds to reach its ring from the one before.

    /// Adds it to the play's winnings.
    void AddGift() const;
};

/// A ring. It tells who flew through it and how far from its centre, and goes back to the pool.
class TargetObject : public Behaviour {
public:
    std::function<void(int, float)> TriggerCallback;
    int index = 0;

    void OnContactEnter(Collider& other) override;
};

/// The preview of the next ring's reward.
class GiftItem : public Behaviour {
public:
    std::vector<Asset<Sprite>> sprites;  ///< By the reward's id.
    Ref<SpriteRenderer> icon;
    Ref<WorldText> countLabel;
    FIELDS(sprites, icon, countLabel);

    void Show(int index, int count);
};

/// The endless course of rings, with the islands and stones beside it, and the countdown that each ring renews.
class TargetManager : public Behaviour {
public:
    static inline Ref<TargetManager> _instance;

    float centerDis = 0;  ///< A pass this near the centre earns the greater effect.
    Ref<Object> nextFX;   ///< Kept on the next ring.
    Ref<Line> guide;      ///< Leads from the flyer to the next ring, which is often outside the narrow view.
    Ref<WorldText> text_Timer;
    Ref<GiftItem> rewardItem;
    std::vector<Asset<Template>> stones;
    Asset<Sound> clip_pass;
    FIELDS(centerDis, nextFX, guide, text_Timer, rewardItem, stones, clip_pass);

    int triggerSize = 0;                  ///< The index of the next ring.
    std::deque<Ref<Object>> targetTrans;  ///< The rings still to be passed.
    std::deque<FlyReward> rewards;        ///< And what they pay.
    float maxTime = 10;                   ///< For the first ring.
    float timer = 0;

    void CreateNewRing();
    /// The ring `id` has been flown through.
    void Trigger(int id, float distance);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void OnCreate() override;
    void CreateRing();
    void AddModel(const Object& ring);
    void AddStone(const Object& ring);
    void AddReward(int index, float seconds);
    void UpdateRewardShow();
    void ChangeScores();
    void ChangeStatus(FlyStatus status);
    Routine Countdown();

    Ref<Object> player;
    Asset<Template> ringPrefab_, ground, hitFX, hitFXMax;
    std::deque<Ref<Object>> grounds, stonesArray;
    Vec3 lastPos;
    int buildSize = 0;
    float createTimer = 0;
};

}  // namespace talvor
