/*
 * Starts the social service from a coroutine that runs at creation and again whenever the game
 * gains focus, then marks the app active; events are passed on only once the service is
 * initialised.
 */
#include "shop/analytics/facebook_manager.h"

#include "platform/services/services.h"

namespace talvor {

using platform::services::Social;

ENGINE_COMPONENT(FacebookManager);

void FacebookManager::OnCreate() {
    Instance = this;
    StartRoutine(&FacebookManager::Activate, true);
}

void FacebookManager::OnFocus(bool focused) {
    if (focused) StartRoutine(&FacebookManager::Activate, false);
}

void FacebookManager::LogEvent(const std::string& name, const std::string& /*id*/) {
    if (Social().IsInitialized()) Social().LogAppEvent(name);
}

Routine FacebookManager::Activate(bool logResult) {
    if (!Social().IsInitialized()) {
        const platform::Reply reply = Social().Initialize();
        // Yields until the reply is done, so the game keeps running while the service starts.
        co_await Until([&] { return reply.Done(); });
        if (logResult)
            Log("*****FaceBook===>OnInitFacebookInitComplete,Success?{}", reply.Succeeded() ? "True" : "False");
    }
    Social().ActivateApp();
}

}  // namespace talvor
