#pragma once

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace engine {

class Collider;

/// A component that acts: it gets the frame's hooks and contacts, and owns routines and invocations. Only the hooks
/// that a class overrides cost anything, and only while it is live.
class Behaviour : public Component {
public:
    Behaviour() { behaviour_ = this; }

    /// Once, before its first step or frame hook.
    virtual void OnFirstFrame() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}

    // These come whether or not it is enabled.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactLeave(Collider& /*other*/) {}
    virtual void OnMessage(Message& /*message*/) {}
    /// The game is suspended (false) or has come back (true).
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// Draws its outlines, when the game runs with gizmos.
    virtual void OnGizmos() {}

    // A routine runs at once up to its first wait, and ends when its object is deactivated or destroyed. On an
    // inactive object none starts.

    /// `StartRoutine(&Chest::Open, 2.0f)`: the member function is the routine's name.
    template <class Self, class... Params, class... Args>
    void StartRoutine(Routine (Self::*routine)(Params...), Args&&... args) {
        static_assert((!std::is_reference_v<Params> && ...), "a routine outlives its caller's references");
        StartRoutine((static_cast<Self*>(this)->*routine)(std::forward<Args>(args)...), routine);
    }
    void StartRoutine(Routine routine, MethodKey name = {});
    /// Stops every routine of that name. One that stops itself runs on to its next wait.
    void StopRoutine(MethodKey name);
    void StopRoutines();
    bool IsRunning(MethodKey name) const;

    // Invocations count game time, go on while the object is inactive, and end with it.

    template <class Self>
    void Invoke(void (Self::*method)(), float delay) {
        InvokeRepeating(method, delay, 0);
    }
    template <class Self>
    void InvokeRepeating(void (Self::*method)(), float delay, float period) {
        Schedule([self = static_cast<Self*>(this), method] { (self->*method)(); }, method, delay, period);
    }
    /// An invocation without a name.
    void After(float delay, std::function<void()> call) { Schedule(std::move(call), {}, delay, 0); }
    void CancelInvoke(MethodKey name);
    void CancelInvokes();
    bool IsInvoking(MethodKey name) const;

private:
    friend class Component;
    friend class Scheduler;
    friend class World;

    void Schedule(std::function<void()> call, MethodKey name, float delay, float period);

    std::array<int, ComponentType::kHookCount> hookSlots_{-1, -1, -1};
    int routineCount_ = 0, invocationCount_ = 0;
    bool begun_ = false;
};

}  // namespace engine
