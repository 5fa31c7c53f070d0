/*
 * Fills in missing slopes when a curve is built, so that evaluating it is just a search and one
 * cubic between two keys.
 */
#include "engine/anim/curve.h"

namespace engine {
namespace {

// Level at a peak or a trough, and gentle enough elsewhere to stay between the neighbouring keys.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
    // The slope of the straight line from key i to the next.
    const auto chord = [&](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    if (keys.size() < 2) return 0;
    if (index == 0) return chord(0);
    const float before = chord(index - 1);
    if (index + 1 == keys.size()) return before;
    const float after = chord(index);
    // The harmonic mean leans to the flatter side: slopes 1 and 3 give 6 / 4 = 1.5. Opposite or
    // level sides give 0, which also avoids dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (!keys_[i].slope) keys_[i].slope = SmoothSlope(keys_, i);
    }
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key later than `time`, so a time exactly on a key starts that key's span.
    const auto to = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (to == keys_.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys_.end()) return from->value;
    const float span = to->time - from->time;
    // Hermite runs from 0 to 1, so slopes per second are scaled by the span: 2 over half a second
    // becomes 1.
    return Hermite(from->value, *from->slope * span, to->value, *to->slope * span, (time - from->time) / span);
}

void Codec<Curve>::Read(Curve& curve, const Node& node) {
    std::vector<Curve::Key> keys;
    for (const Node& item : node.AsList()) {
        const std::vector<Node>& numbers = item.AsList();
        if (numbers.size() != 2 && numbers.size() != 3) item.Fail("a key is [time, value] or [time, value, slope]");
        Curve::Key key{numbers[0].AsFloat(), numbers[1].AsFloat()};
        if (numbers.size() == 3) key.slope = numbers[2].AsFloat();
        // Equal times would make a span of 0, by which the slopes are divided.
        if (!keys.empty() && key.time <= keys.back().time) item.Fail("list a curve's keys by rising time");
        keys.push_back(key);
    }
    curve = Curve(std::move(keys));
}

}  // namespace engine
