#pragma once

#include "core/prelude.h"

namespace engine {
class Image;
}

namespace talvor {

/// A flash on the interface, in real time: a glow and a ring that swell and fade, and sparkles that fly apart. It
/// comes with the widget "Widgets/Burst"; scale the object to resize it.
class Burst : public Component {
public:
    static constexpr Color kGold = Color::Hex(0xFFD66B);

    void Play(Color color);

private:
    void Pose(float progress, Color color);

    Ref<Image> glow, ring;
    Ref<Object> sparkles;
    FIELDS(glow, ring, sparkles);
};

}  // namespace talvor
