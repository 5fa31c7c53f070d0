/*
 * Runs routines and delayed calls on behalf of behaviours. Start runs a routine up to its first
 * wait, await_suspend records what it waits for, and RunRoutines resumes it when that is due.
 * Ending an entry only clears its owner; it stays in its list until Sweep, so hooks may start or
 * stop entries while a list is being walked.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

// Waits are given in single precision: 0.1 s must end after six frames, not seven.
constexpr double kSlack = 1e-4;

}  // namespace

void Wait::await_suspend(Routine::Handle routine) {
    RunningRoutine& running = *routine.promise().running;
    // This may be an inner routine: it shares the record of the outermost one, and resuming must
    // continue at the innermost wait.
    running.resumeAt = routine;
    running.waitsFor = kind_;
    running.sinceFrame = Clock::Frame();
    // NextFrame asks for 0 seconds, so its wakeAt has already passed and sinceFrame alone holds it
    // back.
    running.wakeAt = (kind_ == Kind::GameTime ? Clock::PreciseTime() : Clock::PreciseRealTime()) + seconds_ - kSlack;
    running.condition = std::move(condition_);
}

void Scheduler::Start(Behaviour& owner, Routine routine, MethodKey name) {
    Routine::Handle handle = routine.handle_;
    // Allocated on its own, so that the promise's pointer to it stays valid when the list grows.
    auto& running = *routines_.emplace_back(new RunningRoutine{std::move(routine), &owner, name, handle});
    handle.promise().running = &running;
    ++owner.routineCount_;
    Resume(running);
}

void Scheduler::Resume(RunningRoutine& running) {
    Behaviour* owner = running.owner;
    running.resumeAt.resume();
    if (!running.routine.handle_.done()) return;
    End(running);
    // Rethrows a fault that the routine stored, now under the owner's guard. The owner was saved
    // beforehand because End, or the routine itself, may have cleared it.
    Guarded(owner, [&] { running.routine.await_resume(); });
}

void Scheduler::End(RunningRoutine& running) {
    if (running.owner) --std::exchange(running.owner, nullptr)->routineCount_;
}

bool Scheduler::IsRunning(const Behaviour& owner, MethodKey name) const {
    return std::ranges::any_of(routines_, [&](const auto& r) { return r->owner == &owner && r->name == name; });
}

bool Scheduler::IsDue(RunningRoutine& running, Moment moment) {
    if (World::Current().IsCovered(*running.owner)) return false;
    bool later = moment == Moment::Frame && Clock::Frame() > running.sinceFrame;
    bool met = false;
    switch (running.waitsFor) {
        case Wait::Kind::GameTime: return later && Clock::PreciseTime() >= running.wakeAt;
        case Wait::Kind::RealTime: return later && Clock::PreciseRealTime() >= running.wakeAt;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        case Wait::Kind::Condition:
            // A condition that throws ends its routine. It may also stop the owner's routines,
            // hence the owner check below.
            if (later && !Guarded(running.owner, [&] { met = running.condition(); })) End(running);
    }
    return met && running.owner;
}

void Scheduler::RunRoutines(Moment moment) {
    for (size_t i = 0, count = routines_.size(); i < count; ++i)
        if (RunningRoutine& running = *routines_[i]; running.owner && IsDue(running, moment)) Resume(running);
}

void Scheduler::Schedule(Behaviour& owner, std::function<void()> call, MethodKey name, float delay, float period) {
    invocations_.emplace_back(
        new Invocation{&owner, name, std::move(call), Clock::PreciseTime() + delay - kSlack, period});
    ++owner.invocationCount_;
}

void Scheduler::End(Invocation& invocation) {
    --std::exchange(invocation.owner, nullptr)->invocationCount_;
}

void Scheduler::Cancel(const Behaviour& owner, std::optional<MethodKey> name) {
    for (size_t i = 0; i < invocations_.size() && owner.invocationCount_; ++i)
        if (invocations_[i]->owner == &owner && (!name || invocations_[i]->name == *name)) End(*invocations_[i]);
}

bool Scheduler::IsInvoking(const Behaviour& owner, MethodKey name) const {
    return std::ranges::any_of(invocations_, [&](const auto& i) { return i->owner == &owner && i->name == name; });
}

void Scheduler::RunInvocations() {
    for (size_t i = 0, count = invocations_.size(); i < count; ++i) {
        Invocation& invocation = *invocations_[i];
        Behaviour* owner = invocation.owner;
        if (!owner || Clock::PreciseTime() < invocation.dueAt) continue;
        // Settled before the call, so that the call may cancel itself. The period counts from the
        // due time, not from now: due at 1.0 with period 0.5, a call run at 1.02 is next due at
        // 1.5.
        if (invocation.period > 0)
            invocation.dueAt += invocation.period;
        else
            End(invocation);
        Guarded(owner, invocation.call);
    }
}

void Scheduler::Sweep() {
    // Destroys the coroutine frames too, so this must not run from inside a routine.
    std::erase_if(routines_, [](const auto& running) { return !running->owner; });
    std::erase_if(invocations_, [](const auto& invocation) { return !invocation->owner; });
}

}  // namespace engine
