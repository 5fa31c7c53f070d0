/*
 * Forwards a behaviour's routines and timed calls to the current world's scheduler, with the
 * behaviour as their owner and a method key as their name.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Behaviour::StartRoutine(Routine routine, MethodKey name) {
    // On an inactive object the routine is dropped, not kept for later.
    if (Owner().ActiveInScene()) World::Current().scheduler_->Start(*this, std::move(routine), name);
}

void Behaviour::StopRoutine(MethodKey name) {
    World::Current().scheduler_->Stop(*this, [&](const RunningRoutine& running) { return running.name == name; });
}

void Behaviour::StopRoutines() {
    World::Current().scheduler_->Stop(*this, [](const RunningRoutine&) { return true; });
}

bool Behaviour::IsRunning(MethodKey name) const {
    // The count comes first, so a behaviour without routines never has to look up the world.
    return routineCount_ && World::Current().scheduler_->IsRunning(*this, name);
}

void Behaviour::Schedule(std::function<void()> call, MethodKey name, float delay, float period) {
    World::Current().scheduler_->Schedule(*this, std::move(call), name, delay, period);
}

void Behaviour::CancelInvoke(MethodKey name) {
    World::Current().scheduler_->Cancel(*this, name);
}

void Behaviour::CancelInvokes() {
    // No key at all matches every invocation, unlike the empty key that After passes.
    World::Current().scheduler_->Cancel(*this, std::nullopt);
}

bool Behaviour::IsInvoking(MethodKey name) const {
    return invocationCount_ && World::Current().scheduler_->IsInvoking(*this, name);
}

}  // namespace engine
