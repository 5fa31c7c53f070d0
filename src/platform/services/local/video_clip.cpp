/*
 * Counts a clip up to its length in real time and reports once, on closing, whether it was watched
 * and tapped. The end of the clip, the back key and the close button all meet in Close().
 */
#include "platform/services/local/video_clip.h"

#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform {

using namespace engine;

ENGINE_COMPONENT(VideoClip);

void VideoClip::Play(std::function<void(Outcome)> done) {
    const Ref<VideoClip> clip = Spawn("Services/VideoClip")->Get<VideoClip>();
    clip->done_ = std::move(done);
    clip->ShowTimeLeft();
    clip->Owner().KeepAcrossScenes();
    World::Current().Cover(clip->Owner());
}

void VideoClip::OnFrame() {
    played_ += Clock::RealDelta();
    ShowTimeLeft();
    // Set before the back key is looked at, so a press in the very frame that reaches the end
    // still counts as watched.
    outcome_.watched = played_ >= seconds;
    if (outcome_.watched || Input::KeyPressed("back")) Close();
}

void VideoClip::OnMessage(Message& message) {
    message.Handle("Tap", this, &VideoClip::Tap);
    message.Handle("Close", this, &VideoClip::Close);
}

void VideoClip::ShowTimeLeft() {
    const float left = std::max(0.0f, seconds - played_);
    // Rounds up: with 5 seconds and 4.2 played it shows 1, and 0 appears only at the end.
    countdown->Value(std::to_string(int(std::ceil(left))));
    ring->fill = left / seconds;
}

void VideoClip::Close() {
    if (Owner().Doomed()) return;
    Destroy(Owner());
    done_(outcome_);
}

}  // namespace platform
