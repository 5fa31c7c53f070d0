#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

struct RunningRoutine {
    Routine routine;
    Behaviour* owner;  ///< Null once it has ended or been stopped.
    MethodKey name;
    std::coroutine_handle<> resumeAt;
    Wait::Kind waitsFor = Wait::Kind::RealTime;
    int64_t sinceFrame = 0;
    double wakeAt = 0;
    std::function<bool()> condition;
};

/// Runs the routines and invocations of all behaviours, in the order they were started. What has ended is only marked,
/// and is freed by `Sweep`, when none of it can be running.
class Scheduler {
public:
    enum class Moment { Frame, EndOfFrame };

    void Start(Behaviour& owner, Routine routine, MethodKey name);
    template <class Chosen>
    void Stop(const Behaviour& owner, Chosen chosen) {
        for (size_t i = 0; i < routines_.size() && owner.routineCount_; ++i)
            if (routines_[i]->owner == &owner && chosen(*routines_[i])) End(*routines_[i]);
    }
    bool IsRunning(const Behaviour& owner, MethodKey name) const;

    void Schedule(Behaviour& owner, std::function<void()> call, MethodKey name, float delay, float period);
    /// No name means all of them.
    void Cancel(const Behaviour& owner, std::optional<MethodKey> name);
    bool IsInvoking(const Behaviour& owner, MethodKey name) const;

    void RunRoutines(Moment moment);
    void RunInvocations();
    void Sweep();

private:
    struct Invocation {
        Behaviour* owner;  ///< Null once it is over.
        MethodKey name;
        std::function<void()> call;
        double dueAt;
        float period;
    };

    bool IsDue(RunningRoutine& running, Moment moment);
    void Resume(RunningRoutine& running);
    static void End(RunningRoutine& running);
    static void End(Invocation& invocation);

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<std::unique_ptr<Invocation>> invocations_;
};

}  // namespace engine
