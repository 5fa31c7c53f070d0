#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace engine {

/// Game time, real time and the wall clock. All three move by whole frames, so a run can be repeated exactly.
class Clock {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
    static constexpr float kStepSeconds = 0.02f;

    /// The game seconds that this frame lasts; 0.02 inside a physics step.
    static float Delta() { return inStep_ ? kStepSeconds : held_ ? 0 : kFrameSeconds * scale_; }
    static float RealDelta() { return kFrameSeconds; }
    /// Game seconds since the run started.
    static float Time() { return float(PreciseTime()); }
    static double PreciseTime() { return gameFrames_ / kFramesPerSecond; }
    /// Seconds since the run started, whatever the time scale.
    static float RealTime() { return float(PreciseRealTime()); }
    static double PreciseRealTime() { return double(frame_) / kFramesPerSecond; }
    /// The first frame is number 1.
    static int64_t Frame() { return frame_; }
    static void TimeScale(float scale) { scale_ = scale > 0 ? scale : 0; }
    static DateTime Now();
    /// Sets the wall clock, which goes on from there.
    static void Now(DateTime now);

private:
    friend class World;

    static void Reset(DateTime now);
    /// Starts a frame and returns how many physics steps it holds. In a `held` frame game time stands still.
    static int Advance(bool held);

    static inline int64_t frame_ = 0, wallFrame_ = 0;
    static inline double gameFrames_ = 0, scaledSteps_ = 0;
    static inline float scale_ = 1;
    static inline bool inStep_ = false, held_ = false;
    static inline DateTime wall_;
};

}  // namespace engine
