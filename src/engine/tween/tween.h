#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace engine {

struct RunningTween;

/// A handle to a change over time. A tween starts from the value that it finds when it first runs, eases out-quad in
/// game time unless told otherwise, goes on while its target is inactive, and ends silently when that is destroyed.
///     TweenScale(icon, 1.2f, 0.2f).With(Ease::OutBack).RealTime().Then([this] { Settle(); });
///     co_await TweenPosition(coin, purse, 0.4f);
/// The handle of a tween that has ended does nothing.
class Tween {
public:
    enum class Repeat { Restart, BackAndForth };
    static constexpr int kForever = -1;

    /// Takes the eased progress, which some eases carry beyond 0..1.
    using Step = std::function<void(float)>;

    Tween() = default;
    /// `begin` is called when the tween first runs, after its delay, and returns what each frame does.
    Tween(Object& target, float seconds, std::function<Step()> begin);

    Tween With(Ease ease) const;
    Tween Delay(float seconds) const;
    /// Ignores the time scale.
    Tween RealTime() const;
    /// With BackAndForth, each way counts as one loop.
    Tween Loops(int count, Repeat repeat = Repeat::Restart) const;
    /// Called once the tween has run to its end. It may use whatever lives as long as the target.
    Tween Then(std::function<void()> callback) const;
    /// For a callback whose `owner` may be destroyed before the target: then it is left out.
    Tween Then(Ref<const Tracked> owner, std::function<void()> callback) const;

    bool Playing() const;
    /// Stops it where it is, without its callbacks.
    void Kill() const;
    /// Waits until it has ended, in whatever way.
    Wait operator co_await() const;

private:
    Ref<RunningTween> running_;
};

void KillTweens(Ref<Object> target);

enum class Axis { X, Y, Z };

Tween TweenPosition(Ref<Object> object, Vec3 to, float seconds);
Tween TweenPosition(Ref<Object> object, Axis axis, float to, float seconds);
Tween TweenLocalPosition(Ref<Object> object, Vec3 to, float seconds);
Tween TweenLocalPosition(Ref<Object> object, Axis axis, float to, float seconds);
/// These two turn the shortest way.
Tween TweenRotation(Ref<Object> object, Quat to, float seconds);
Tween TweenLocalRotation(Ref<Object> object, Quat to, float seconds);
Tween TweenScale(Ref<Object> object, Vec3 to, float seconds);
Tween TweenScale(Ref<Object> object, float to, float seconds);

/// Unlike Lerp, it goes on beyond the ends.
template <class T>
T Extrapolate(T from, T to, float t) {
    if constexpr (std::is_same_v<T, Color>) {
        return Lerp(from, to, t);
    } else if constexpr (std::is_same_v<T, Quat>) {
        return glm::slerp(from, to, t);
    } else {
        return t == 1 ? to : T(from + (to - from) * t);
    }
}

/// Any number, vector or colour: `get` gives the value to start from, and `set` takes each new one.
template <class T>
Tween TweenProperty(Ref<Object> target, auto get, auto set, T to, float seconds) {
    return Tween(*target, seconds, [=]() -> Tween::Step {
        return [set, to, from = T(get())](float t) { set(Extrapolate(from, to, t)); };
    });
}

template <class T>
Tween TweenValue(Ref<Object> target, T from, std::type_identity_t<T> to, float seconds, auto set) {
    return TweenProperty(
        target, [from] { return from; }, set, to, seconds);
}

/// Of anything that has a `color`: an image, a text, a sprite in the world. The target is its object.
template <class T>
Tween TweenColor(Ref<T> graphic, Color to, float seconds) {
    return TweenProperty(
        graphic->Owner(), [=] { return graphic->color; }, [=](Color color) { graphic->color = color; }, to, seconds);
}

/// Of the same, or of an opacity group.
template <class T>
Tween TweenOpacity(Ref<T> graphic, float to, float seconds) {
    const auto alpha = [=]() -> float& {
        if constexpr (requires { graphic->alpha; }) {
            return graphic->alpha;
        } else {
            return graphic->color.a;
        }
    };
    return TweenProperty(
        graphic->Owner(), alpha, [=](float value) { alpha() = Clamp01(value); }, to, seconds);
}

}  // namespace engine
