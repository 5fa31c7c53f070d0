#pragma once

#include "core/prelude.h"

namespace engine {
class Particles;
}

namespace talvor {

/// The blade spirit, which attends the hero between a landing and his next take-off. Whenever it has cooled down and
/// he has a target, it whirls about him.
class TalvorRound : public Behaviour {
public:
    Ref<Object> talvor;  ///< The visible blades.
    Asset<Template> fx_hit;
    Ref<Particles> hidefx;
    float rotatrSpeed = 3;  ///< Degrees a frame.
    FIELDS(talvor, fx_hit, hidefx, rotatrSpeed);

    bool show = false;
    bool playing = false;  ///< It is leaving.

    void Show();
    /// It leaves, and hides the blades that the hero is about to ride.
    void Hide(Ref<Object> riding);
    /// Plays or stops the effect on its first child.
    void ShowPS(bool on);

    void OnContactEnter(Collider& other) override;

private:
    void OnEnable() override;
    void Attend();
    Routine NewAnim();
    Routine HideAnim(Ref<Object> riding);
};

/// The blade spirit's cool-down, and the saved bonus time during which it runs twice as fast.
class TalvorSpiritManager : public Behaviour {
public:
    static inline Ref<TalvorSpiritManager> _instance;

    float coolTime = 60;
    FIELDS(coolTime);

    Ref<TalvorRound> talvor;
    float timer = 0;  ///< What is left of the cool-down.
    float coolSpeed = 1;
    bool cooling = false;

    Event<float> OnCoolChanged;    ///< The share of the cool-down that is left.
    Event<int> OnDurationChanged;  ///< The bonus seconds that are left.
    Event<bool> OnEnableChanged;   ///< A spirit has come or gone.

    int duration() const { return _duration; }
    void duration(int seconds);
    /// Adds bonus seconds, and saves them.
    void AddSpeed(int tim);
    bool CanPlay() const;
    /// Starts the cool-down.
    void ReleaseSkill();

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void OnCreate() override;
    void CutTime();

    int _duration = 0;
};

}  // namespace talvor
