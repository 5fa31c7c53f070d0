/*
 * Keeps pending calls sorted by the frame they are due in and runs them in the input phase.
 * Answers go through `AnswerAfter`, which adds the delay of a slow service, so a reply due after
 * 0.1 seconds comes after 10.1.
 */
#include "platform/services/local/local_service.h"

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace platform {
namespace {

using engine::Clock;

constexpr float kSlowSeconds = 10;
constexpr float kReplySeconds = 0.1f;

std::map<Service, Condition> conditions;
RUN_STATICS(conditions);

}  // namespace

void services::SetCondition(Service service, Condition condition) {
    conditions[service] = condition;
}

void LocalService::Run(Phase phase) {
    if (phase != Phase::Input) return;
    // Each call is taken out before it runs, so it may schedule more; `After` puts those at least
    // one frame ahead, and the loop ends.
    while (!callsByFrame_.empty() && callsByFrame_.begin()->first <= Clock::Frame())
        engine::Guarded(nullptr, callsByFrame_.extract(callsByFrame_.begin()).mapped());
}

bool LocalService::Is(Condition condition) const {
    return conditions[service_] == condition;
}

void LocalService::Record(std::string_view method, const Arguments& arguments) const {
    if (Works()) EventLog::Record(engine::NameOf(service_), method, arguments);
}

void LocalService::After(float seconds, std::function<void()> call) {
    const int frames = std::max(1, int(std::lround(seconds * Clock::kFramesPerSecond)));
    callsByFrame_.emplace(Clock::Frame() + frames, std::move(call));
}

void LocalService::AnswerAfter(float seconds, std::function<void()> call) {
    After(seconds + (Is(Condition::Slow) ? kSlowSeconds : 0), std::move(call));
}

Reply LocalService::Attempt(std::string_view method) {
    Record(method);
    Reply reply;
    // The condition is checked when the answer is due, not when the call is made.
    AnswerAfter(kReplySeconds, [this, reply] { reply.Settle(Works()); });
    return reply;
}

}  // namespace platform
