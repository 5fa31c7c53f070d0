/*
 * Maps audio sources to mixer voices: 0 to 23 are channels for sounds held in memory, and 24
 * (`kStream`) is the one music stream. `Play` picks a voice and records its source and volume
 * there; `Stop` and `Volume` find it again by source. `current_` is set only once the output is
 * open, so code that goes through `Current` finds `decoded_` filled.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/assets/resources.h"
#include "engine/audio/sound.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferSamples = 1024;

/// Opens each sound once. One that cannot be decoded is reported once and stays silent.
template <class T, void (*Free)(T*)>
class Cache {
public:
    ~Cache() {
        for (auto [sound, decoded] : entries_)
            if (decoded) Free(decoded);
    }
    T* Get(const Sound& sound, T* (*open)(const char* file)) {
        // A new entry starts as null and keeps that null when `open` fails, which is why later
        // calls do not try the file again.
        auto [entry, added] = entries_.try_emplace(&sound);
        if (added) {
            entry->second = open(Resources::Locate(sound.file).value_or(sound.file).c_str());
            if (!entry->second) LogWarning("{}: {}", sound.file, Mix_GetError());
        }
        return entry->second;
    }

private:
    std::map<const Sound*, T*> entries_;
};

}  // namespace

struct AudioDevice::Decoded {
    Cache<Mix_Chunk, Mix_FreeChunk> effects;
    Cache<Mix_Music, Mix_FreeMusic> streams;
};

AudioDevice::AudioDevice() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        Log("No sound output, so the game runs silent: {}", SDL_GetError());
        // Undoes only the step that succeeded. `decoded_` stays null, which tells the destructor
        // that there is nothing to close.
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    decoded_ = std::make_unique<Decoded>();
    current_ = this;
}

AudioDevice::~AudioDevice() {
    if (!decoded_) return;
    current_ = nullptr;
    // Chunks and music have to be freed while the mixer is still open, so this comes before
    // `Mix_CloseAudio`.
    decoded_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Play(const AudioSource* source, const Sound& sound, bool loop, float volume) {
    // A stream takes voice 24 even if it is in use; an effect needs a free channel and is dropped
    // when all 24 are busy.
    const int voice = sound.streamed ? kStream : Mix_GroupAvailable(-1);
    if (voice < 0) return;
    if (sound.streamed) Mix_HaltMusic();
    // Overwriting the entry takes the voice from its former source, whose later `Stop` then cannot
    // cut off this sound. The volume is applied before playback so that the first samples have the
    // right level.
    voices_[voice] = {source, volume};
    ApplyVolume(voice);
    if (sound.streamed) {
        // The two calls count differently: music takes the number of plays, so 1 is once, while a
        // channel below takes the number of repeats, so 0 is once. For both, -1 is endless.
        if (Mix_Music* music = decoded_->streams.Get(sound, Mix_LoadMUS)) Mix_PlayMusic(music, loop ? -1 : 1);
    } else if (Mix_Chunk* chunk = decoded_->effects.Get(sound, [](const char* file) { return Mix_LoadWAV(file); })) {
        Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
    }
}

void AudioDevice::Stop(const AudioSource* source) {
    for (int voice = 0; voice <= kStream; ++voice) {
        // The search goes on after a match, because one source may hold several voices.
        if (voices_[voice].source != source) continue;
        voices_[voice].source = nullptr;
        voice == kStream ? Mix_HaltMusic() : Mix_HaltChannel(voice);
    }
}

void AudioDevice::Volume(const AudioSource* source, float volume) {
    for (int voice = 0; voice <= kStream; ++voice) {
        if (voices_[voice].source != source) continue;
        voices_[voice].volume = volume;
        ApplyVolume(voice);
    }
}

void AudioDevice::MasterVolume(float volume) {
    masterVolume_ = volume;
    for (int voice = 0; voice <= kStream; ++voice) ApplyVolume(voice);
}

void AudioDevice::Paused(bool paused) {
    // Here -1 means every channel, but not the music, which needs its own call.
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void AudioDevice::ApplyVolume(int voice) const {
    // With a source at 0.5 and a master volume of 0.5, the level is 0.5 * 0.5 * 128 = 32.
    const int level = int(std::lround(Clamp01(voices_[voice].volume) * masterVolume_ * MIX_MAX_VOLUME));
    voice == kStream ? Mix_VolumeMusic(level) : Mix_Volume(voice, level);
}

}  // namespace engine
