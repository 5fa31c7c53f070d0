#pragma once

#include <string>

#include "core/prelude.h"

namespace talvor {

/// Keeps the social service started and the app active in it, and logs app events there.
class FacebookManager : public Behaviour {
public:
    static inline Ref<FacebookManager> Instance;

    /// Dropped while the service has not started.
    void LogEvent(const std::string& name, const std::string& id);

    void OnCreate() override;
    void OnFocus(bool focused) override;

private:
    Routine Activate(bool logResult);
};

}  // namespace talvor
