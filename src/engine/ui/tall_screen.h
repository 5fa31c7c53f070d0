#pragma once

#include "engine/ui/element.h"

namespace engine {

/// Lets a screen that is laid out for the shortest height use a taller one: on the tallest screen its rectangle is
/// `height` units higher and `width` wider, its margins wider by `margin` (for what lies beside something that grows),
/// its pivot `at` further from its anchor and its scale `scale`, and in between in proportion. What only the taller
/// screens have room for says `from`: on a screen less than that share of the way from the shortest to the tallest the
/// object is made inactive. What has to keep its place on screens a little taller than the shortest says `after`: its
/// growth begins at that share and reaches its full measure on the tallest, or, with `whole`, takes its full measure
/// there at once, and then moves on by `beyond`, in proportion up to the tallest; with `anchor` it then hangs by that
/// anchor of its parent instead, keeping `at` and its margins, so that what stood by an edge can keep to the middle of
/// a parent that grows with the screen. A row that has the height for its
/// children one above the other says `stack`: from that share on, its row layout lines them up top to bottom, or, with
/// `wrap`, starts a new line below after that many. The screen's height is set once, so this happens once, when it is
/// made; then the component goes.
class TallScreen : public Element {
public:
    float height = 0;
    float width = 0;  ///< Where an animation sets the scale, this makes it larger.
    Margins margin;
    Vec2 at{0, 0};
    float scale = 1;
    float from = 0;
    float after = 0;
    bool whole = false;
    Vec2 beyond{0, 0};             ///< With `whole`: where a jump at `after` goes on moving as the screen grows.
    std::optional<Anchor> anchor;  ///< With `whole`: what it hangs by from `after` on.
    float stack = 0;
    int wrap = 0;
    FIELDS(height, width, margin, at, scale, from, after, whole, beyond, anchor, stack, wrap);

    /// 0 on the shortest screen, 1 on the tallest.
    static float Share();

protected:
    void OnCreate() override;
};

}  // namespace engine
