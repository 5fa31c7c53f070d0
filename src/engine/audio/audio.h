#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace engine {

/// The run's sound as a whole. It pauses while the game is suspended.
class Audio {
public:
    /// From 0 to 1; a run starts at 1.
    static float MasterVolume();
    static void MasterVolume(float volume);
};

/// Plays one sound at a time, the same from anywhere in the world. It stops when it is disabled or deactivated. Only
/// one streamed sound is heard at a time: the one started last.
class AudioSource final : public Component {
public:
    /// From the start, in place of whatever it was playing. Without a clip, or while it is not live, it is silent.
    void Play();
    void Play(Asset<Sound> sound);
    void Stop();
    /// By the game's real-time clock and not by the device, so that it is the same in every run, heard or not.
    bool IsPlaying() const;
    float Volume() const { return volume_; }
    void Volume(float volume);

    Asset<Sound> clip;
    bool loop = false;
    bool playOnEnable = false;

    FIELDS(clip, loop, playOnEnable, volume_);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float volume_ = 1;
    double endsAt_ = 0;
};

}  // namespace engine
