#pragma once

#include "core/prelude.h"
#include "engine/audio/audio.h"

namespace talvor {

/// Plays the hero's footsteps in turn, at his run cycle's "RunPoint" events.
class RunPlayer : public Behaviour {
public:
    std::vector<Asset<Sound>> clips;
    FIELDS(clips);

    void RunPoint();
    void OnMessage(Message& message) override { message.Handle("RunPoint", this, &RunPlayer::RunPoint); }

private:
    size_t index = 0;
};

}  // namespace talvor
