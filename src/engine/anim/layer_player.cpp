/*
 * Plays one layer of a state machine on a model as a stack of runs, oldest first, the last being
 * the current state. Enter has to push a first run before Advance, NextDue or Apply, which read
 * the last one. Advance moves that run on, gathers the events it passed, retunes it and may call
 * Enter for a transition, while NextDue works out when that is next worth doing. Apply blends the
 * runs over one another and the result onto the caller's pose. Layer and model are held by pointer
 * and must outlive the player.
 */
#include "engine/anim/layer_player.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr size_t kMaxRuns = 4;
// A state whose clip the model lacks, or is a single pose, lasts this long.
constexpr float kDefaultSeconds = 1;

// The first time from `time` on at which a state is at the point `at` of its clip.
double NextPassing(const StateMachine::State& state, float at, double time) {
    // A point reached exactly still counts as ahead. In a loop with `at` 0.25, time 2.5 gives 0.25
    // + ceil(2.25) = 3.25, but time 2.25 gives 2.25.
    if (time <= at) return at;
    return state.loop ? at + std::ceil(time - at) : kNever;
}

// A state that has played out may leave at any time, a loop only as it comes round.
double ExitTime(const StateMachine::State& state, const StateMachine::Transition& transition, double time) {
    if (transition.exitTime < 0) return -1;
    return state.loop ? NextPassing(state, transition.exitTime, time) : transition.exitTime;
}

bool ConditionsHold(const StateMachine::Transition& transition, LayerPlayer::Parameters parameters) {
    return std::ranges::all_of(transition.conditions, [&](const auto& condition) {
        return condition.HoldsFor(parameters[condition.parameter]);
    });
}

const AnimationClip* ClipOf(const Model& model, const StateMachine::State& state, size_t motion) {
    if (motion >= state.motions.size()) return nullptr;
    for (const std::string& name : state.motions[motion].clips) {
        if (const AnimationClip* clip = model.FindClip(name)) return clip;
    }
    return nullptr;
}

float SecondsOf(const AnimationClip* clip) {
    return clip && clip->length > 0 ? clip->length : kDefaultSeconds;
}

}  // namespace

LayerPlayer::LayerPlayer(const StateMachine::Layer& layer, const Model& model)
    : weight(layer.weight),
      layer_(&layer),
      model_(&model),
      mask_(layer.mask.empty() ? kAllBones : MaskOf(model, layer.mask)) {}

void LayerPlayer::Enter(int state, float fadeSeconds, double now, Parameters parameters) {
    if (fadeSeconds <= 0) runs_.clear();
    while (runs_.size() >= kMaxRuns || (runs_.size() > 1 && runs_[1].FadeAt(now) >= 1)) runs_.erase(runs_.begin());
    Tune(runs_.emplace_back(Run{&layer_->states[state], now, fadeSeconds, now}), parameters);
}

const StateMachine::Transition* LayerPlayer::Advance(double lastFrame, double now, Parameters parameters,
                                                     std::vector<DueEvent>& events) {
    Run& run = runs_.back();
    // An exit point counts only if passed since the last frame. With exit 0.9, a loop going from
    // 1.85 to 1.95 leaves at 1.9, but one already at 1.95 waits for 2.9.
    const double before = std::max(run.time, run.TimeAt(lastFrame));
    const double time = run.TimeAt(now);
    if (weight > 0) CollectEvents(run, time, events);
    // CollectEvents needs the old `time`, so it runs before this. Tune comes after, because TimeAt
    // applies the rate to the whole span from `since`, and a new rate would otherwise change time
    // already played.
    run.time = time;
    run.since = now;
    Tune(run, parameters);

    for (const StateMachine::Transition& transition : run.state->transitions) {
        if (ConditionsHold(transition, parameters) && time > ExitTime(*run.state, transition, before)) {
            // Enter may erase or move runs, so `run` is not to be used after it. The transition
            // belongs to the layer, and its address stays good.
            Enter(transition.to, transition.fade, now, parameters);
            return &transition;
        }
    }
    return nullptr;
}

double LayerPlayer::NextDue(Parameters parameters) const {
    const Run& run = runs_.back();
    double due = kNever;
    for (const StateMachine::Event& event : run.state->events)
        due = std::min(due, NextPassing(*run.state, event.at, run.time));
    for (const StateMachine::Transition& transition : run.state->transitions) {
        if (ConditionsHold(transition, parameters)) due = std::min(due, ExitTime(*run.state, transition, run.time));
    }
    // The transition can be taken already. Otherwise, with `since` 10, `time` 0.4, `due` 0.9 and
    // rate 0.5, the answer is 11.
    if (due < run.time) return run.since;
    return run.rate > 0 ? run.since + (due - run.time) / run.rate : kNever;
}

void LayerPlayer::Apply(double now, Pose& pose) const {
    // The newest run that has fully faded in hides those before it, so blending starts there, or
    // at the oldest.
    size_t first = runs_.size() - 1;
    while (first > 0 && runs_[first].FadeAt(now) < 1) --first;
    if (weight <= 0 || (first + 1 == runs_.size() && State().motions.empty())) return;

    // A state without motions stands for the layers below. `pose` stays unwritten until the last
    // line, so that each run sees them unchanged.
    const auto poseOf = [&](const Run& run) { return run.state->motions.empty() ? pose : Sample(run, now); };
    Pose own = poseOf(runs_[first]);
    for (size_t i = first + 1; i < runs_.size(); ++i) own.BlendTowards(poseOf(runs_[i]), runs_[i].FadeAt(now));
    pose.BlendTowards(own, weight, mask_);
}

void LayerPlayer::Tune(Run& run, Parameters parameters) const {
    const StateMachine::State& state = *run.state;
    int motion = 0;
    if (state.blendParameter >= 0 && state.motions.size() > 1) {
        const float value = parameters[state.blendParameter];
        while (motion + 2 < std::ssize(state.motions) && value > state.motions[motion + 1].threshold) ++motion;
        // With thresholds 0, 2 and 5, a value of 3 picks the pair 2 and 5 and a mix of 1/3.
        run.mix = InverseLerp(state.motions[motion].threshold, state.motions[motion + 1].threshold, value);
    }
    // `motion` starts at -1, so the first call looks the clips up; later calls do so only when the
    // pair changes.
    if (std::exchange(run.motion, motion) != motion) {
        run.clips = {ClipOf(*model_, state, motion), ClipOf(*model_, state, motion + 1)};
    }
    const float speed = state.speed * (state.speedParameter >= 0 ? parameters[state.speedParameter] : 1);
    // Both clips share one phase, so their lengths are blended too: 1 s and 0.5 s at mix 0.5 make
    // a round of 0.75 s. A negative speed stands still.
    run.rate = std::max(speed, 0.0f) / Lerp(SecondsOf(run.clips[0]), SecondsOf(run.clips[1]), run.mix);
}

void LayerPlayer::CollectEvents(const Run& run, double until, std::vector<DueEvent>& events) const {
    const auto first = std::ssize(events);
    const auto passing = [&](const DueEvent& due) { return NextPassing(*run.state, due.event->at, run.time); };
    for (const StateMachine::Event& event : run.state->events) {
        DueEvent due{&event, 1};
        // At motion 1 and mix 1/3, events of motion 1 weigh 2/3, those of motion 2 weigh 1/3, and
        // those of motion 0 fall below zero and are dropped.
        if (event.motion >= 0) due.weight = 1 - std::abs(float(run.motion - event.motion) + run.mix);
        // An event exactly at `until` is left for the next call, which starts there and includes
        // it, so it is not sent twice.
        if (due.weight > 0 && passing(due) < until) events.push_back(due);
    }
    // Sorted by passing, not by `at`: from 0.8 to 1.2 the event at 0.9 comes before the one at
    // 0.1. What the caller had in the list stays in front.
    std::ranges::stable_sort(events.begin() + first, events.end(), {}, passing);
}

Pose LayerPlayer::Sample(const Run& run, double now) const {
    const double time = run.TimeAt(now);
    const auto phase = float(run.state->loop ? time - std::floor(time) : time);
    const auto sampled = [&](const AnimationClip* clip) {
        Pose pose(*model_);
        if (clip) pose.Sample(*clip, phase * clip->length);
        return pose;
    };
    Pose pose = sampled(run.clips[0]);
    if (run.mix > 0) pose.BlendTowards(sampled(run.clips[1]), run.mix);
    return pose;
}

}  // namespace engine
