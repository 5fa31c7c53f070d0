/*
 * Turns inherited settings into drawn colours and places, and lets fades and clips narrow them, so
 * that neither undoes what was set above.
 */
#include "engine/ui/element.h"

namespace engine {

ENGINE_COMPONENT(Graphic);
ENGINE_COMPONENT(OpacityGroup);
ENGINE_COMPONENT(Clip);

Color Setting::Apply(Color color) const {
    // The weights add up to 1, so white stays white.
    if (grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return color.WithAlpha(color.a * alpha);
}

Placement Setting::Apply(const Placement& placement) const {
    return {placement.origin * zoom + pan, placement.right * zoom, placement.up * zoom};
}

void OpacityGroup::Affect(Setting& setting) const {
    setting.alpha *= Clamp01(alpha);
    setting.takesInput &= takesInput;
}

void Clip::Affect(Setting& setting) const {
    setting.clip = setting.clip.Within(Frame().ScreenArea());
}

}  // namespace engine
