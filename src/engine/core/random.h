#pragma once

#include <cstdint>

namespace engine {

/// A seeded stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

private:
    uint64_t state_;
};

/// The run's own stream. What only decorates, such as particles, keeps a stream of its own.
class Random {
public:
    static void Seed(uint64_t seed) { stream_ = RandomStream(seed); }
    static int Range(int min, int max) { return stream_.Range(min, max); }
    static float Range(float min, float max) { return stream_.Range(min, max); }
    static float Value() { return stream_.Value(); }
    /// A random element; an empty list is a fault.
    template <class List>
    static auto& Pick(List& list) {
        return list.at(Range(0, int(list.size())));
    }

private:
    static inline RandomStream stream_{0};
};

}  // namespace engine
