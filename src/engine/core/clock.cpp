#include "engine/core/clock.h"

namespace engine {

DateTime Clock::Now() {
    return {wall_.ticks + (frame_ - wallFrame_) * DateTime::kTicksPerSecond / kFramesPerSecond};
}

void Clock::Now(DateTime now) {
    wall_ = now;
    wallFrame_ = frame_;
}

void Clock::Reset(DateTime now) {
    frame_ = 0;
    gameFrames_ = scaledSteps_ = 0;
    scale_ = 1;
    inStep_ = held_ = false;
    Now(now);
}

int Clock::Advance(bool held) {
    ++frame_;
    held_ = held;
    if (held) return 0;
    gameFrames_ += scale_;
    // Six frames last five steps. At normal speed the frame's number alone decides, so that no pause shifts the phase
    // and every multiple of six holds a step.
    if (scale_ == 1) return frame_ % 6 != 1;
    scaledSteps_ += scale_ * 5.0 / 6;
    int steps = int(scaledSteps_);
    scaledSteps_ -= steps;
    return steps;
}

}  // namespace engine
