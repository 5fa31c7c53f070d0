#pragma once

#include "core/prelude.h"

namespace engine {
class Animator;
}

namespace talvor {

class TalvorRound;

/// The blade mount. Its object holds the rider and the blades that he stands on, and bobs while he rides. With
/// `buildRound`, the blade spirit turns into the riding blades at take-off and comes back on landing.
class MoveUpDown : public Behaviour {
public:
    Ref<Animator> model;  ///< The rider.
    Ref<Object> talvor, trail;
    float add = 1;    ///< The seconds that one rise or fall takes.
    float minus = 0;  ///< How fast it rises and falls.
    bool buildRound = false;
    FIELDS(model, talvor, trail, add, minus, buildRound);

    bool fly = false;
    Ref<TalvorRound> flyTalvor;

    /// Mounts or dismounts.
    void MoveByTalvor(bool ride, bool show);
    /// Shows or hides the blade spirit, if there is one.
    void ShowRound(bool show);
    /// After a jump to another place.
    void ClearTrail();

    void OnLateFrame() override;

private:
    void OnCreate() override { start = Owner().LocalPosition(); }
    void OnEnable() override;
    Routine StartFly();
    Routine EndFly();
    void Hop();
    void ShowBlades(bool show);
    void Dismount();
    void DismissSpirit();

    Vec3 start;
};

}  // namespace talvor
