#pragma once

#include "core/prelude.h"

namespace talvor {

/// The ending, in room 11: the hero walks up to the princess whenever he enters its trigger while both of her guards
/// lie defeated, or when the last of them falls while he stands in it. Child 0 is the princess, child 1 the seal that
/// holds her, child 2 the petals of her rescue, and child 3 where he stands to talk.
class EndStory : public Behaviour {
public:
    void OnFirstFrame() override { InvokeRepeating(&EndStory::UpdateSeal, 0, 0.5f); }
    void OnContactEnter(Collider& other) override;
    void OnContactLeave(Collider& other) override;

private:
    void UpdateSeal();
    /// Whether the story began: not while a guard stands.
    bool StartStory();
    Routine MoveAnim();

    bool playing_ = false;
    bool heroWaits_ = false;  ///< He came in while a guard stood, and has not left.
};

}  // namespace talvor
