#pragma once

#include "core/prelude.h"

namespace engine {
struct Sound;
}

namespace talvor {

class FllowPlayer;
class LookAtCamera;

/// The portal between home and the sky islands, which share the main scene: going one way destroys the overworld and
/// builds the islands, and going back does the reverse. It travels with the hero, to stand in the sky as his way home.
class NPCChangeScreen : public Behaviour {
public:
    std::string NextScrenes;  ///< Without one it ignores touches.
    Ref<FllowPlayer> shadow;
    Ref<Object> whirl;              ///< Shown once it is unlocked.
    Ref<Object> homeSign, skySign;  ///< Its name in each place.
    Asset<Sound> clip;
    FIELDS(NextScrenes, shadow, whirl, homeSign, skySign, clip);

    bool unlocked = false;

    /// Takes the hero home from wherever he is in the sky.
    void Exit();
    /// The same after his death there.
    void Relife();

    /// Whether a gate to the sky may answer the hero's touch. It tells him when he cannot fly yet, and lets five
    /// seconds pass between two answers.
    static bool AcceptTouch(bool canFly);
    /// Starts those five seconds.
    static void RestGates();

    void OnFirstFrame() override;
    void OnContactEnter(Collider& other) override;

private:
    enum class LeaveReason { Left = 1, Died };

    void Unlock(bool canFly);
    bool CanTravel() const;
    void Enter();
    void Leave();
    void ReportLeave(LeaveReason reason) const;

    Routine Change2Fly();
    Routine Change2Normal();
    Routine RelifeToNormal();
    Routine Resize(float from, float to, float rate);
    void BeginJourney(bool toSky);
    void Stand(bool inSky, float size);
    void RebuildOverworld();
    void ArriveHome();

    Ref<LookAtCamera> lookAtCamera;
    bool travelling_ = false;
};

}  // namespace talvor
