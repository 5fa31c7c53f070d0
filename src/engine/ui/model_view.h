#pragma once

#include <memory>

#include "engine/ui/element.h"

namespace engine {

class Texture;

/// Shows the models below its object in its rectangle, animated and lit, on a clear ground. Their renderers are to be
/// disabled, so that the world's camera passes over them.
class ModelView : public Element {
public:
    void Draw(Batch& batch, const Placement& placement, const Setting& setting) const override;

    Vec3 eye{0, 0, -10}, target{0, 0, 0};  ///< In its object's own space.
    float fieldOfView = 25;
    FIELDS(eye, target, fieldOfView);

private:
    mutable std::shared_ptr<Texture> picture_;
};

}  // namespace engine
