#pragma once

#include <span>

#include "engine/anim/pose.h"
#include "engine/anim/state_machine.h"

namespace engine {

/// One layer of a state machine as it runs on one model: its state, and the states still fading out under it. It keeps
/// no time of its own; every operation is told the animator's clock, in seconds.
class LayerPlayer {
public:
    using Parameters = std::span<const float>;

    struct DueEvent {
        const StateMachine::Event* event;
        float weight;
    };

    LayerPlayer(const StateMachine::Layer& layer, const Model& model);

    const StateMachine::State& State() const { return *runs_.back().state; }
    void Enter(int state, float fadeSeconds, double now, Parameters parameters);
    /// Moves on to `now`, appends the events passed, and takes the first transition that applies, which it returns.
    const StateMachine::Transition* Advance(double lastFrame, double now, Parameters parameters,
                                            std::vector<DueEvent>& events);
    /// When Advance next has something to do, unless a parameter changes.
    double NextDue(Parameters parameters) const;
    void Apply(double now, Pose& pose) const;

    float weight;

private:
    /// One stay in a state.
    struct Run {
        const StateMachine::State* state;
        double enteredAt;
        float fadeSeconds;
        double since;                                 ///< The clock at which `time` was reached.
        double time = 0;                              ///< Normalised, and growing past 1.
        float rate = 0;                               ///< Of `time`, per second.
        std::array<const AnimationClip*, 2> clips{};  ///< Of the motion `motion` and of the one after it.
        int motion = -1;
        float mix = 0;  ///< The share of the second clip.

        double TimeAt(double now) const { return time + (now - since) * rate; }
        float FadeAt(double now) const { return fadeSeconds > 0 ? Clamp01(float(now - enteredAt) / fadeSeconds) : 1; }
    };

    void Tune(Run& run, Parameters parameters) const;
    void CollectEvents(const Run& run, double until, std::vector<DueEvent>& events) const;
    Pose Sample(const Run& run, double now) const;

    const StateMachine::Layer* layer_;
    const Model* model_;
    BoneMask mask_;
    std::vector<Run> runs_;  ///< Oldest first.
};

}  // namespace engine
