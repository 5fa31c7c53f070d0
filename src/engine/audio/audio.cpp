/*
 * Plays the clips of audio sources on the current device, while one system holds the master volume
 * and pauses the device when focus is lost. Without a device the calls still update their own
 * state, because whether a source is playing is worked out from the clock and not asked of the
 * device.
 */
#include "engine/audio/audio.h"

#include <limits>

#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"
#include "engine/scene/system.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

namespace {

class Mixing final : public System {
public:
    Mixing() { MasterVolume(1); }
    // The device may still be paused for lost focus, so it is resumed before the system goes.
    ~Mixing() override { Mixing::OnFocus(true); }

    float MasterVolume() const { return masterVolume_; }
    void MasterVolume(float volume) {
        masterVolume_ = Clamp01(volume);
        if (AudioDevice* device = AudioDevice::Current()) device->MasterVolume(masterVolume_);
    }
    void OnFocus(bool focused) override {
        if (AudioDevice* device = AudioDevice::Current()) device->Paused(!focused);
    }

private:
    float masterVolume_ = 1;
};

}  // namespace

float Audio::MasterVolume() {
    return Use<Mixing>().MasterVolume();
}
void Audio::MasterVolume(float volume) {
    Use<Mixing>().MasterVolume(volume);
}

void AudioSource::OnEnable() {
    Use<Mixing>();
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    // Comes before the check, so a source without a clip still ends its previous sound.
    Stop();
    if (!clip || !Live()) return;
    // A clip of length 2.5 started at 10 counts as playing until 12.5; a loop never runs out.
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : Clock::PreciseRealTime() + clip->length;
    if (AudioDevice* device = AudioDevice::Current()) device->Play(this, *clip, loop, volume_);
}

void AudioSource::Play(Asset<Sound> sound) {
    clip = sound;
    Play();
}

void AudioSource::Stop() {
    endsAt_ = 0;
    if (AudioDevice* device = AudioDevice::Current()) device->Stop(this);
}

bool AudioSource::IsPlaying() const {
    return Clock::PreciseRealTime() < endsAt_;
}

void AudioSource::Volume(float volume) {
    volume_ = Clamp01(volume);
    if (AudioDevice* device = AudioDevice::Current()) device->Volume(this, volume_);
}

}  // namespace engine
