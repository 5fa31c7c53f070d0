/*
 * Acts out a rewarded video as a chain of delayed callbacks. Load() sets loaded_, Show() uses it
 * up and raises its events over later steps, and VideoClip hands its outcome to Finish(). One load
 * serves one show, even a show that fails, so the caller has to load again after each.
 */
#include "platform/services/local/local_service.h"
#include "platform/services/local/video_clip.h"

namespace platform {
namespace {

constexpr float kLoadSeconds = 0.25f;
// The game takes one callback per physics step and stands still behind the clip, so it gets time before and after.
constexpr float kCallbackGap = 0.05f;

class LocalVideo : public LocalService, public RewardedVideo {
public:
    LocalVideo() : LocalService(Service::video) {}

    void Initialize(const std::string& /*key*/) override { initialized_ = true; }
    void SetUserConsent(bool given) override { Record("SetUserConsent", {given}); }
    bool IsReady(const std::string& /*unit*/) const override { return loaded_ && !showing_ && !Is(Condition::Absent); }

    void Load(const std::string& /*unit*/) override {
        // A call made while a load is pending is dropped, as the pending answer serves both. The
        // flag falls before the event is raised, so a handler may call Load() again at once.
        if (std::exchange(loading_, true)) return;
        AnswerAfter(kLoadSeconds, [this] {
            loading_ = false;
            loaded_ = initialized_ && !Is(Condition::Absent);
            (loaded_ ? loaded : loadFailed)();
        });
    }

    void Show(const std::string& unit) override {
        // Read before loaded_ is cleared, because IsReady() depends on it.
        const bool playable = IsReady(unit) && Works();
        loaded_ = false;
        if (!playable) return After(0, [this] { displayFailed(); });
        showing_ = true;
        After(0, [this] {
            displayed();
            revenuePaid(Settings().videoRevenue);
            After(kCallbackGap, [this] { VideoClip::Play([this](VideoClip::Outcome outcome) { Finish(outcome); }); });
        });
    }

private:
    void Finish(VideoClip::Outcome outcome) {
        if (outcome.tapped) After(0, [this] { clicked(); });
        After(kCallbackGap, [this, outcome] {
            // IsReady() stays false while this is set, even when the next video has already
            // loaded, so it has to fall before hidden is raised.
            showing_ = false;
            if (outcome.watched) rewarded();
            hidden();
        });
    }

    bool initialized_ = false, loading_ = false, loaded_ = false, showing_ = false;
};

}  // namespace

RewardedVideo& services::Video() {
    return engine::Use<LocalVideo>();
}

}  // namespace platform
