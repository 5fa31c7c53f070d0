#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace engine {

/// The cubic from `from` to `to` that leaves and arrives with the given slopes, for t from 0 to 1.
template <class T>
T Hermite(T from, T fromSlope, T to, T toSlope, float t) {
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from + t * fromSlope) + t * t * ((1 + 2 * u) * to - u * toSlope);
}

/// A smooth function through authored keys. As a field it is a list of `[time, value]` or `[time, value, slope]` by
/// rising time: `[[0, 0], [0.5, 1], [1, 0]]` is an arc. Where no slope is given, the curve never overshoots its keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slope = {};
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector(keys)) {}
    explicit Curve(std::vector<Key> keys);

    /// Level before the first key and after the last; 0 without keys.
    float Evaluate(float time) const;
    /// The time of the last key.
    float End() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Key> keys_;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Node& node);
};

}  // namespace engine
