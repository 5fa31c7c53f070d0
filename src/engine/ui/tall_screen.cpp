/*
 * Turns the screen's height into a share from 0 to 1 and adds that share of each configured growth
 * to the rectangle, its margins, position and scale. Hiding by `from` and stacking by `stack` use
 * the screen's own share and come first, because a growth share of 0 ends the work early. Either
 * way the component then removes itself.
 */
#include "engine/ui/tall_screen.h"

#include "engine/scene/input.h"
#include "engine/ui/layout.h"

namespace engine {

ENGINE_COMPONENT(TallScreen);

float TallScreen::Share() {
    return Clamp01((Screen::Height() - Screen::kMinHeight) / (Screen::kMaxHeight - Screen::kMinHeight));
}

void TallScreen::OnCreate() {
    const float screen = Share();
    if (screen < from) Owner().Active(false);
    if (const Ref<LineLayout> line = Get<LineLayout>(); line && stack > 0 && screen >= stack) {
        if (wrap == 0) line->Axis(1);
        line->wrap = wrap;
        line->Invalidate();
    }
    // With `after` 0.5, a screen at 0.75 gives (0.75 - 0.5) / 0.5 = 0.5. `past` keeps this figure
    // for `beyond`, since `whole` turns the share into 0 or 1.
    float share = after < 1 ? Clamp01((screen - after) / (1 - after)) : 0;
    const float past = share;
    if (whole) share = screen >= after ? 1 : 0;
    if (share == 0) return DestroyComponent(this);
    Rect& frame = Frame();
    if (whole && anchor) frame.Anchoring(*anchor);
    for (int axis : {0, 1}) {
        const float grows = axis == 0 ? width : height;
        if (grows == 0) continue;
        // A layout that stretches the rectangle reads its own length as what it would take.
        const bool laidOut = frame.IsLaidOut() && frame.Anchoring().Stretches(axis);
        frame.Length(axis, (laidOut ? frame.OwnSize() : frame.Size())[axis] + grows * share);
    }
    if (margin.low != Vec2(0) || margin.high != Vec2(0)) {
        const Margins now = frame.Margin();
        frame.Margin({now.low + margin.low * share, now.high + margin.high * share});
        Layout::InvalidateAround(Owner());
    }
    if (at != Vec2(0)) frame.At(frame.At() + at * share);
    if (whole && beyond != Vec2(0)) frame.At(frame.At() + beyond * past);
    if (scale != 1) Owner().Scale(Owner().Scale() * Lerp(1.0f, scale, share));
    DestroyComponent(this);  // Its work is done: a copy of what has grown must not grow again.
}

}  // namespace engine
