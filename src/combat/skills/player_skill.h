#pragma once

#include "core/prelude.h"

namespace engine {
struct Sound;
}

namespace talvor {

/// The base of the skill effects that `SkillReleaser` makes.
class PlayerSkill : public Behaviour {
public:
    Asset<Template> hurt;  ///< Shown on whoever is struck.
    FIELDS(hurt);

    int attack = 0;
    float lifeTime = 0, range = 20;
    Ref<Object> player;

    virtual void Init() {}
    /// Once, on the new instance.
    virtual void Release() {}

protected:
    /// Takes the releaser's pending values, and ends the effect after its life.
    void Begin();
    /// Strikes every enemy within `range`, and returns them.
    std::vector<Ref<Object>> StrikeArea() const;
};

/// A wave that sweeps forwards from behind the hero.
class Skill_0 : public PlayerSkill {
public:
    float moveSpeed = 0;  ///< Each frame.
    FIELDS(moveSpeed);

    void Release() override;
    void OnFrame() override { Owner().Translate(kForward * moveSpeed); }
    void OnContactEnter(Collider& other) override;
};

/// Two shock waves about the hero, who is invincible for a while.
class Skill_1 : public PlayerSkill {
public:
    void Release() override;
    void OnFrame() override;

private:
    Routine HurtEnemy();
    void Blast() const;

    bool fllow = false;
};

/// A rain of blades where the hero's target stood.
class Skill_2 : public PlayerSkill {
public:
    Ref<Object> fxGo;  ///< Drawn for a radius of 4.
    std::vector<Asset<Sound>> rain;
    FIELDS(fxGo, rain);

    void Release() override;

private:
    Routine HurtEnemy();
    Routine PlayAudio();
};

/// A blade that whirls about the hero.
class Skill_3 : public PlayerSkill {
public:
    float rotatrSpeed = 3;  ///< Degrees a frame.
    Ref<Object> talvor;
    Asset<Template> fx_hit;
    Asset<Sound> audioClip;
    FIELDS(rotatrSpeed, talvor, fx_hit, audioClip);

    void Release() override;
    void OnContactEnter(Collider& other) override;

private:
    Routine AttackEnemy(float t);
    Routine PlayAudio();
};

/// Spins `pivot` round the hero for that many seconds of play, showing `blade`. Afterwards it touches nothing.
Routine Whirl(Ref<Object> pivot, Ref<Object> blade, float degreesPerFrame, float seconds);
/// What a whirling blade does to whatever it touches.
void WhirlStrike(Collider& other, Asset<Template> effect);

}  // namespace talvor
