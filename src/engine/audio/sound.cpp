/*
 * Finds a sound by its path without extension and works out its length from the file's headers
 * alone. `LoadFrom` prefers the WAV when both files exist, and throws when the matching length
 * function finds no usable header.
 */
#include "engine/audio/sound.h"

#include "engine/assets/resources.h"

namespace engine {
namespace {

/// A little-endian number; 0 beyond the end.
uint64_t NumberAt(std::string_view bytes, size_t at, int size) {
    // Goes from the last byte to the first: 44 AC 00 00 gives 0xAC44, which is 44100.
    uint64_t value = 0;
    if (at + size > bytes.size()) return 0;
    while (size-- > 0) value = value << 8 | uint8_t(bytes[at + size]);
    return value;
}

std::optional<double> WavLength(std::string_view bytes) {
    if (!bytes.starts_with("RIFF")) return {};
    uint64_t bytesPerSecond = 0;
    // Chunks follow the 12-byte RIFF header, each with a 4-byte name and a 4-byte size.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint64_t size = NumberAt(bytes, at + 4, 4);
        if (bytes.substr(at, 4) == "fmt ") bytesPerSecond = NumberAt(bytes, at + 16, 4);
        // 176400 bytes at 88200 per second last 2 seconds. The rate must come first.
        if (bytes.substr(at, 4) == "data" && bytesPerSecond) return double(size) / bytesPerSecond;
        // Chunks are padded to an even length, so a size of 5 moves on by 14.
        at += 8 + size + size % 2;
    }
    return {};
}

/// The first header holds the rate, and the last page the number of samples.
std::optional<double> OggLength(std::string_view bytes) {
    // The explicit length 5 keeps the zero byte in the pattern.
    const size_t header = bytes.find("\1vorbis"), lastPage = bytes.rfind(std::string_view("OggS\0", 5));
    if (header == bytes.npos || lastPage == bytes.npos) return {};
    const uint64_t rate = NumberAt(bytes, header + 12, 4);
    if (!rate) return {};
    return double(NumberAt(bytes, lastPage + 6, 8)) / rate;
}

}  // namespace

bool Sound::Exists(const std::string& path) {
    return Resources::Exists(path + ".wav") || Resources::Exists(path + ".ogg");
}

std::unique_ptr<Sound> Sound::LoadFrom(const std::string& path) {
    const bool streamed = !Resources::Exists(path + ".wav");
    const std::string file = path + (streamed ? ".ogg" : ".wav");
    const std::optional<double> length = (streamed ? OggLength : WavLength)(Resources::Read(file));
    if (!length) throw DataError(file + ": not " + (streamed ? "an Ogg Vorbis" : "a WAV") + " file");
    return std::make_unique<Sound>(Sound{file, float(*length), streamed});
}

}  // namespace engine
