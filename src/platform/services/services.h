#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/services/event_log.h"
#include "platform/services/settings.h"

// What the game asks of the outside world. Every event here is raised on the main thread, in a later frame than the
// call that caused it.
namespace platform {

/// An answer that a routine can wait for: `co_await Until([&] { return reply.Done(); });`
class Reply {
public:
    bool Done() const { return outcome_->has_value(); }
    bool Succeeded() const { return outcome_->value_or(false); }
    void Settle(bool succeeded) const { *outcome_ = succeeded; }

private:
    std::shared_ptr<std::optional<bool>> outcome_ = std::make_shared<std::optional<bool>>();
};

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual void Initialize(const std::string& key) = 0;
    virtual void SetUserConsent(bool given) = 0;
    /// Ends in `loaded` or `loadFailed`.
    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    /// Ends in `displayFailed`, or goes through `displayed`, `revenuePaid`, `clicked` (if it was), `rewarded` (if it
    /// was watched to its end) and `hidden`.
    virtual void Show(const std::string& unit) = 0;

    engine::Event<> loaded, loadFailed, displayFailed, displayed, clicked, rewarded, hidden;
    engine::Event<double> revenuePaid;
};

class Store {
public:
    virtual ~Store() = default;
    /// Raises `described` for each of the products that the store has.
    virtual void Describe(const std::vector<std::string>& ids) = 0;
    /// Ends in `purchased` or `purchaseFailed`, followed by `availableAgain`.
    virtual void Purchase(const std::string& id) = 0;

    engine::Event<const Product&> described;
    engine::Event<const std::string&> purchased, purchaseFailed, availableAgain;
};

/// The in-house analytics channel.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Call(std::string_view method, const Arguments& arguments) = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Track(const std::string& token) = 0;
};

class Social {
public:
    virtual ~Social() = default;
    virtual Reply Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
};

class Review {
public:
    virtual ~Review() = default;
    /// Asks whether the player may be prompted for a rating.
    virtual Reply Request() = 0;
    /// Runs the rating flow, after a request has succeeded.
    virtual Reply Launch() = 0;
};

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(int64_t milliseconds) = 0;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void Report(const std::string& what) = 0;
};

class Consent {
public:
    virtual ~Consent() = default;
    /// Raises `answered`, with a text that contains "1" when this player has to be asked for consent.
    virtual void Ask() = 0;
    /// Empty before the answer.
    virtual std::string Answer() const = 0;

    engine::Event<const std::string&> answered;
};

class WebPages {
public:
    virtual ~WebPages() = default;
    /// One of the addresses of `Settings()`.
    virtual void Open(const std::string& address) = 0;
};

ENGINE_ENUM(Service, video, store, analytics, attribution, social, review, vibration, crashes, consent, web);

/// A slow service takes ten seconds longer. An absent one has nothing to offer: no video, no prices, no consent
/// answer. A failing one offers, and then does not deliver. Calls to either leave no line in the event log.
enum class Condition { Working, Slow, Absent, Failing };

/// The services of this run.
namespace services {

platform::RewardedVideo& Video();
platform::Store& Store();
platform::Analytics& Analytics();
platform::Attribution& Attribution();
platform::Social& Social();
platform::Review& Review();
platform::Vibrator& Vibrator();
platform::CrashReporter& CrashReporter();
platform::Consent& Consent();
platform::WebPages& WebPages();

/// For tests; it lasts for the rest of the run.
void SetCondition(Service service, Condition condition);

}  // namespace services
}  // namespace platform
