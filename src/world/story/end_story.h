#pragma once

#include "core/prelude.h"

namespace talvor {

/// The ending, in room 11: the hero walks up to the princess whenever he enters its trigger while both of her guards
/// lie defeated. Child 0 is the princess, child 1 the seal that holds her, child 2 the petals of her
/// rescue, and child 3 where he stands to talk.
class EndStory : public Behaviour {
public:
    void OnFirstFrame() override { InvokeRepeating(&EndStory::UpdateSeal, 0, 0.5f); }
    void OnContactEnter(Collider& other) override;

private:
    void UpdateSeal();
    void StartStory();
    Routine MoveAnim();

    bool playing_ = false;
};

}  // namespace talvor
