#pragma once

#include "core/prelude.h"

namespace engine {
class Image;
}

namespace talvor {

/// A ring round a video icon that drains in eight seconds, each time it is shown.
class AdButtonIcon : public Behaviour {
public:
    Ref<Image> image;
    FIELDS(image);

    void OnEnable() override;
    void OnFrame() override;

private:
    float t = 0;
};

}  // namespace talvor
