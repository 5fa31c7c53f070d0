#pragma once

#include <functional>
#include <map>

#include "engine/scene/system.h"
#include "platform/services/services.h"

namespace platform {

/// What the local services share: a condition that tests can set, the event log, and answers that take time.
class LocalService : public engine::System {
public:
    explicit LocalService(Service service) : service_(service) {}

    void Run(Phase phase) override;

protected:
    bool Is(Condition condition) const;
    bool Works() const { return Is(Condition::Working) || Is(Condition::Slow); }
    /// A line in the event log, when the service works.
    void Record(std::string_view method, const Arguments& arguments = {}) const;
    /// Calls back in a later frame, after that many real seconds.
    void After(float seconds, std::function<void()> call);
    /// The same for an answer of the service, which a slow one delays.
    void AnswerAfter(float seconds, std::function<void()> call);
    /// Records the call, and succeeds after a moment when the service works.
    Reply Attempt(std::string_view method);

private:
    Service service_;
    std::multimap<int64_t, std::function<void()>> callsByFrame_;
};

}  // namespace platform
