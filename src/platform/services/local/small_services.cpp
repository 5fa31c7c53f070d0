// The local services that have no screen.
#include <SDL.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "platform/services/local/local_service.h"

namespace platform {
namespace {

struct LocalAnalytics : LocalService, Analytics {
    LocalAnalytics() : LocalService(Service::analytics) {}
    void Call(std::string_view method, const Arguments& arguments) override { Record(method, arguments); }
};

struct LocalAttribution : LocalService, Attribution {
    LocalAttribution() : LocalService(Service::attribution) {}
    void Track(const std::string& token) override { Record("Track", {token}); }
};

struct LocalSocial : LocalService, Social {
    LocalSocial() : LocalService(Service::social) {}
    // The stored Reply and the returned one share a single outcome, because copying a Reply copies
    // its shared pointer. When that outcome settles, IsInitialized() changes with it and nothing
    // has to be written back.
    Reply Initialize() override { return initialized = Attempt("Initialize"); }
    bool IsInitialized() const override { return initialized.Succeeded(); }
    void ActivateApp() override { Record("ActivateApp"); }
    void LogAppEvent(const std::string& name) override { Record("LogAppEvent", {name}); }

    // Before Initialize() is called this is an unsettled Reply of its own, so Succeeded() gives
    // false.
    Reply initialized;
};

struct LocalReview : LocalService, Review {
    LocalReview() : LocalService(Service::review) {}
    Reply Request() override { return Attempt("Request"); }
    // Does not look at how Request() ended; keeping the order is left to the caller.
    Reply Launch() override { return Attempt("Launch"); }
};

struct LocalVibrator : LocalService, Vibrator {
    LocalVibrator() : LocalService(Service::vibration) {}
    void Vibrate(int64_t milliseconds) override { Record("Vibrate", {milliseconds}); }
};

struct LocalCrashReporter : LocalService, CrashReporter {
    LocalCrashReporter() : LocalService(Service::crashes) {}
    void Report(const std::string& what) override { Record("Report", {what}); }
};

struct LocalConsent : LocalService, Consent {
    LocalConsent() : LocalService(Service::consent) {}
    void Ask() override {
        AnswerAfter(0, [this] {
            // The answer is stored while the event's argument is being evaluated, so a handler
            // that calls Answer() already finds the new text. When Works() is false no event is
            // raised and the stored text stays as it was, which is empty if there was no earlier
            // answer.
            if (Works()) answered(answer = Settings().consentAnswer);
        });
    }
    std::string Answer() const override { return answer; }

    std::string answer;
};

struct LocalWebPages : LocalService, WebPages {
    LocalWebPages() : LocalService(Service::web) {}
    void Open(const std::string& address) override {
        Record("Open", {address});
        const auto shipped = engine::Resources::Locate(address);
        // An address that names a shipped resource becomes a file URL with an absolute path, since
        // the browser does not share the game's working folder. Other addresses go through
        // unchanged.
        const std::string url = shipped ? "file://" + std::filesystem::absolute(*shipped).string() : address;
        // The order of the tests matters. A service that does not work logs the error without
        // calling SDL, and a run without a window skips the browser and logs nothing. SDL_OpenURL
        // returns 0 on success.
        if (!Works() || (HasWindow() && SDL_OpenURL(url.c_str()) != 0)) engine::LogError("{} could not be opened", url);
    }

    // Tests and the driver start no browser.
    static bool HasWindow() {
        // SDL returns null while no video driver is running, and that counts as having no window.
        const char* driver = SDL_GetCurrentVideoDriver();
        return driver && std::string_view(driver) != "offscreen";
    }
};

}  // namespace

Analytics& services::Analytics() {
    return engine::Use<LocalAnalytics>();
}

Attribution& services::Attribution() {
    return engine::Use<LocalAttribution>();
}

Social& services::Social() {
    return engine::Use<LocalSocial>();
}

Review& services::Review() {
    return engine::Use<LocalReview>();
}

Vibrator& services::Vibrator() {
    return engine::Use<LocalVibrator>();
}

CrashReporter& services::CrashReporter() {
    return engine::Use<LocalCrashReporter>();
}

Consent& services::Consent() {
    return engine::Use<LocalConsent>();
}

WebPages& services::WebPages() {
    return engine::Use<LocalWebPages>();
}

}  // namespace platform
