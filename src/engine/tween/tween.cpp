/*
 * Keeps running changes over time in one system and advances them once per frame, in the tween
 * phase. Creating a tween registers its record at once, and the handle's methods then write
 * settings straight into that record, so they can be chained or called while it runs. Ending a
 * tween, by whatever route, only marks or invalidates the record. The system removes such records
 * after its pass, and from then on handles to them are empty and do nothing.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/system.h"

namespace engine {

struct RunningTween : Tracked {
    Ref<Object> target;
    float seconds = 0;
    std::function<Tween::Step()> begin;
    Tween::Step step;
    std::vector<std::function<void()>> callbacks;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Tween::Repeat repeat = Tween::Repeat::Restart;
    bool realTime = false;
    double elapsed = 0;
    bool ended = false;

    // A destroyed target empties its Ref, which ends the tween without a mark.
    bool Playing() const { return !ended && target; }
};

namespace {

// Sums of frames miss a round duration by a hair, which must not cost a whole frame more.
constexpr double kTolerance = 1e-5;

// Returns whether the tween has reached its end.
bool Advance(RunningTween& tween) {
    tween.elapsed += tween.realTime ? Clock::RealDelta() : Clock::Delta();
    const double time = tween.elapsed - tween.delay;
    if (time <= 0) return false;
    // Waiting until the delay is over lets begin read the start value as it is now, not as it was
    // when the tween was created.
    if (!tween.step) tween.step = tween.begin();

    const bool endless = tween.loops == Tween::kForever;
    // Zero seconds finish on the first frame past the delay, even with kForever, and so never
    // reach the divisions by seconds below.
    const bool finished = tween.seconds <= 0 || (!endless && time + kTolerance >= double(tween.seconds) * tween.loops);
    // With 0.5 seconds and 3 loops, time 0.7 is loop 1 at t 0.4, or 0.6 when that loop runs
    // backwards. The end is pinned to t 1 of the last loop, so 2 loops back and forth finish
    // exactly at the start value.
    const int loop = finished ? tween.loops - 1 : int(time / tween.seconds);
    const float t = finished ? 1 : float(time / tween.seconds - loop);
    const bool backwards = tween.repeat == Tween::Repeat::BackAndForth && loop % 2 == 1;
    tween.step(Eased(tween.ease, backwards ? 1 - t : t));
    return finished;
}

class TweenSystem : public System {
public:
    // Each record has its own allocation, so a reference to it survives when the vector grows.
    RunningTween& Add() { return *tweens_.emplace_back(std::make_unique<RunningTween>()); }

    void Kill(const Ref<Object>& target) {
        for (const auto& tween : tweens_) {
            // Only marked, because a step or callback may call this while Run is walking the
            // vector.
            if (tween->target == target) tween->ended = true;
        }
    }

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // Tweens that a callback starts wait for the next frame.
        for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
            // Looked up by index because a callback may add tweens and so reallocate the vector.
            RunningTween& tween = *tweens_[i];
            if (!tween.Playing()) continue;
            bool finished = false;
            // When Guarded reports failure the tween ends here, and as finished is still false its
            // callbacks are left out.
            if (!Guarded(nullptr, [&] { finished = Advance(tween); })) tween.ended = true;
            // Marked before the callbacks, which therefore see it as no longer playing. If its own
            // last step killed it, the mark is already set and the callbacks are skipped.
            if (!finished || std::exchange(tween.ended, true)) continue;
            // The list is moved out first, so a callback that calls Then on this tween cannot grow
            // the list being walked.
            for (const auto& callback : std::exchange(tween.callbacks, {})) Guarded(nullptr, callback);
        }
        std::erase_if(tweens_, [](const auto& tween) { return !tween->Playing(); });
    }

private:
    std::vector<std::unique_ptr<RunningTween>> tweens_;
};

// Getter and setter share a name in Object; these parameter types select the overload. The object
// is also the target, so neither is called once it is gone.
template <class T>
Tween TweenPlace(Ref<Object> object, T (Object::*get)() const, void (Object::*set)(T), T to, float seconds) {
    return TweenProperty(
        object, [=] { return (*object.*get)(); }, [=](T value) { (*object.*set)(value); }, to, seconds);
}

// The other two axes stay free for others to move.
Tween TweenAxis(Ref<Object> object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Axis axis, float to,
                float seconds) {
    // Reads the whole position afresh on each step and replaces one component, so an X and a Y
    // tween can run on the same object together.
    const auto setAxis = [=](float value) {
        Vec3 position = (*object.*get)();
        position[int(axis)] = value;
        (*object.*set)(position);
    };
    return TweenProperty(
        object, [=] { return (*object.*get)()[int(axis)]; }, setAxis, to, seconds);
}

}  // namespace

// The system owns the record, so the tween runs even if the handle is dropped.
Tween::Tween(Object& target, float seconds, std::function<Step()> begin) : running_(Use<TweenSystem>().Add()) {
    running_->target = target;
    running_->seconds = seconds;
    running_->begin = std::move(begin);
}

Tween Tween::With(Ease ease) const {
    if (running_) running_->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (running_) running_->delay = seconds;
    return *this;
}

Tween Tween::RealTime() const {
    if (running_) running_->realTime = true;
    return *this;
}

Tween Tween::Loops(int count, Repeat repeat) const {
    if (running_) {
        // Counts of 0 or below become one loop, except kForever.
        running_->loops = count == kForever ? kForever : std::max(count, 1);
        running_->repeat = repeat;
    }
    return *this;
}

Tween Tween::Then(std::function<void()> callback) const {
    if (running_) running_->callbacks.push_back(std::move(callback));
    return *this;
}

Tween Tween::Then(Ref<const Tracked> owner, std::function<void()> callback) const {
    // The owner is tested when the tween ends, not when the callback is added.
    return Then([owner, callback = std::move(callback)] {
        if (owner) callback();
    });
}

bool Tween::Playing() const {
    return running_ && running_->Playing();
}

void Tween::Kill() const {
    if (running_) running_->ended = true;
}

Wait Tween::operator co_await() const {
    // The handle is captured by value, so the wait does not depend on the awaited one staying
    // alive.
    return Until([tween = *this] { return !tween.Playing(); });
}

// Matches the object itself; tweens that target its children go on.
void KillTweens(Ref<Object> target) {
    Use<TweenSystem>().Kill(target);
}

Tween TweenPosition(Ref<Object> object, Vec3 to, float seconds) {
    return TweenPlace<Vec3>(object, &Object::Position, &Object::Position, to, seconds);
}

Tween TweenPosition(Ref<Object> object, Axis axis, float to, float seconds) {
    return TweenAxis(object, &Object::Position, &Object::Position, axis, to, seconds);
}

Tween TweenLocalPosition(Ref<Object> object, Vec3 to, float seconds) {
    return TweenPlace<Vec3>(object, &Object::LocalPosition, &Object::LocalPosition, to, seconds);
}

Tween TweenLocalPosition(Ref<Object> object, Axis axis, float to, float seconds) {
    return TweenAxis(object, &Object::LocalPosition, &Object::LocalPosition, axis, to, seconds);
}

Tween TweenRotation(Ref<Object> object, Quat to, float seconds) {
    return TweenPlace<Quat>(object, &Object::Rotation, &Object::Rotation, to, seconds);
}

Tween TweenLocalRotation(Ref<Object> object, Quat to, float seconds) {
    return TweenPlace<Quat>(object, &Object::LocalRotation, &Object::LocalRotation, to, seconds);
}

Tween TweenScale(Ref<Object> object, Vec3 to, float seconds) {
    return TweenPlace<Vec3>(object, &Object::Scale, &Object::Scale, to, seconds);
}

Tween TweenScale(Ref<Object> object, float to, float seconds) {
    return TweenScale(object, Vec3(to), seconds);
}

}  // namespace engine
