#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/element.h"

namespace engine {

/// Shows a sprite over its rectangle, nine-sliced when the sprite has a border. Without a sprite it is a plain
/// rectangle of its colour, or nothing at all when it is to keep the sprite's aspect.
class Image : public Graphic {
public:
    /// The way in which the shown part grows with `fill`.
    ENGINE_NESTED_ENUM(Sweep, Right, Left, Up, Down, Clockwise, CounterClockwise);

    void Draw(Batch& batch, const Placement& placement, const Setting& setting) const override;
    bool StopsPointer() const override { return takesInput; }

    Asset<Sprite> sprite;
    bool keepAspect = false;
    float fill = 1;  ///< The share that is shown.
    Sweep sweep = Sweep::Right;
    float sweepStart = 0;  ///< Of a round sweep, in degrees clockwise from the top.
    float borderScale = 1;
    bool additive = false;
    bool grey = false;
    bool takesInput = true;  ///< It keeps pointers from what lies behind, even when it is transparent.
    FIELDS(sprite, keepAspect, fill, sweep, sweepStart, borderScale, additive, grey, takesInput);

    /// Shown in place of the sprite.
    std::shared_ptr<const Texture> texture;
};

}  // namespace engine
