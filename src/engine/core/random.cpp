/*
 * Each draw advances one 64-bit counter and mixes it into a number; an empty integer range draws
 * nothing.
 */
#include "engine/core/random.h"

namespace engine {

uint64_t RandomStream::Next() {
    // SplitMix64.
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    return max <= min ? min : int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float RandomStream::Range(float min, float max) {
    // A float holds 24 bits exactly, and dividing by their largest value lets `max` be reached.
    constexpr float kLargest = (1 << 24) - 1;
    return min + (max - min) * (float(Next() >> 40) / kLargest);
}

}  // namespace engine
