#pragma once

#include <array>
#include <memory>

namespace engine {

class AudioSource;
struct Sound;

/// The machine's sound output. A program that is to be heard keeps one for as long as its world; without one, or
/// where the machine has no output, the game runs the same but silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    /// Null when nothing can be heard.
    static AudioDevice* Current() { return current_; }

    void Play(const AudioSource* source, const Sound& sound, bool loop, float volume);
    void Stop(const AudioSource* source);
    void Volume(const AudioSource* source, float volume);
    void MasterVolume(float volume);
    void Paused(bool paused);

private:
    struct Decoded;
    struct Voice {
        const AudioSource* source = nullptr;
        float volume = 1;
    };
    static constexpr int kChannels = 24;
    static constexpr int kStream = kChannels;

    void ApplyVolume(int voice) const;

    static inline AudioDevice* current_ = nullptr;

    std::unique_ptr<Decoded> decoded_;
    std::array<Voice, kChannels + 1> voices_;
    float masterVolume_ = 1;
};

}  // namespace engine
