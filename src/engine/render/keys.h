#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The value at `t`, from 0 to 1, of keys spread evenly over that span; `otherwise` when there are none.
template <class T>
T SampleKeys(const std::vector<T>& keys, float t, T otherwise) {
    if (keys.empty()) return otherwise;
    const float at = Clamp01(t) * float(keys.size() - 1);
    const size_t before = size_t(at);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], at - float(before));
}

}  // namespace engine
