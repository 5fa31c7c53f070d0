#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace platform {

/// The local rewarded video: a full-screen clip that ends by itself, or early by its close button or the back key.
class VideoClip : public engine::Behaviour {
public:
    struct Outcome {
        bool watched = false;  ///< To its end.
        bool tapped = false;
    };

    static void Play(std::function<void(Outcome)> done);

    void OnFrame() override;
    void OnMessage(engine::Message& message) override;

private:
    void Tap() { outcome_.tapped = true; }
    void Close();
    void ShowTimeLeft();

    float seconds = 5;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> ring;
    FIELDS(seconds, countdown, ring);

    float played_ = 0;
    Outcome outcome_;
    std::function<void(Outcome)> done_;
};

}  // namespace platform
