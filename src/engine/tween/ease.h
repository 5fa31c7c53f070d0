#pragma once

namespace engine {

/// How a tween spends its time: "In" starts gently, "Out" ends gently. Each family lists In, Out and InOut in turn.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The progress at time t, which is clamped to 0..1. Exactly 0 and 1 at the ends; Back overshoots between.
float Eased(Ease ease, float t);

}  // namespace engine
