#pragma once

#include "core/pool/game_object_pool.h"

namespace engine {
struct Sound;
}

namespace talvor {

/// What an enemy's weapon takes from the pool and launches. It goes back by itself when it hits, ends or times out.
class EnemyBullet : public Behaviour, public Common::IResetable {
public:
    /// The launch of a fan's projectiles.
    virtual void Fire(int64_t /*dam*/) {}
    /// The launch of those that are dropped, after a warning.
    virtual void Fire(int64_t /*dam*/, float /*waitTime*/) {}
    virtual void Fire(int64_t /*damage*/, float /*speed*/, float /*waiTime*/) {}
    virtual void Stop() {}
    void OnReset() override {}

    Asset<Sound> audioClip;  ///< Optional.
    Asset<Template> hit;     ///< The effect of a hit.
    FIELDS(audioClip, hit);

protected:
    /// How long a projectile that has ended stays for its effects to fade.
    static constexpr float kLingerSeconds = 2;

    void HurtHero() const;
    void ShowHit(Vec3 position) const;
    void PlayClip() const;
    /// Switches its own collider. One that waits to be launched touches nothing.
    void Arm(bool armed);
    void GoBack();
    Routine ReBackGo(float seconds);

    int64_t damage = 0;
};

}  // namespace talvor
