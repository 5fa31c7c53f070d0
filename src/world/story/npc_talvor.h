#pragma once

#include "core/prelude.h"

namespace engine {
class Particles;
}

namespace talvor {

/// The blade-giver of room 17. She waits behind a barrier until her guard falls, and then turns into the blades that
/// let the hero fly.
class NPCTalvor : public Behaviour {
public:
    int bossID = 0;  ///< Her guard's drop id.
    Ref<Particles> particleUnlock, getFx;
    Ref<Object> girl, talvor;
    Ref<Object> mcollider;  ///< The barrier.
    FIELDS(bossID, particleUnlock, getFx, girl, talvor, mcollider);

    /// The saved key that records the guard's defeat.
    std::string UnlockKey() const;

    void OnFirstFrame() override;
    void OnContactEnter(Collider& other) override;

private:
    void OnEnable() override;

    bool Freed() const;
    void OnEnemyDie(int dropID);
    Routine UnlockAnim();

    bool talking_ = false;
};

}  // namespace talvor
