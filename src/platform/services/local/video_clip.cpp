#include "platform/services/local/video_clip.h"

#include "engine/scene/input.h"

namespace platform {

using namespace engine;

ENGINE_COMPONENT(VideoClip);

void VideoClip::Play(std::function<void(Outcome)> done) {
    NewObject("VideoClip")->Add<VideoClip>()->done_ = std::move(done);
}

void VideoClip::OnFrame() {
    played_ += Clock::RealDelta();
    outcome_.watched = played_ >= seconds;
    if (outcome_.watched || Input::KeyPressed("back")) Close();
}

void VideoClip::Close() {
    if (Owner().Doomed()) return;
    Destroy(Owner());
    done_(outcome_);
}

}  // namespace platform
