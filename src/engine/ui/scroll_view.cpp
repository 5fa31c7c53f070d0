/*
 * Scrolls by moving the content object within the limits that `Range` gives. Dragging, the wheel,
 * `Scroll` and `CentreOn` each work out a new offset and write it through `Offset`. `OnLateFrame`
 * measures the velocity while a finger drags, and afterwards uses it to glide and to bring the
 * content back from beyond its ends.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/ui/element.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Shares kept or taken in each frame.
constexpr float kGlide = 0.965f;
constexpr float kGlideBeyondEnd = 0.65f;
constexpr float kSpring = 0.18f;
constexpr float kVelocityUptake = 0.4f;

constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
constexpr float kMaxSpeed = 6000;
constexpr float kWheelStep = 90;
constexpr float kStretchResistance = 0.5f;

/// How far the content follows a finger that has pulled it `excess` beyond its end: ever less, and never out of view.
float Stretch(float excess, float viewLength) {
    const float pull = excess * kStretchResistance;
    // With a view of 400, an excess of 100 gives a pull of 50 and a stretch of 50 / 1.125, about
    // 44. The result nears the view's length but does not reach it.
    return pull / (1 + std::abs(pull) / std::max(viewLength, 1.0f));
}

}  // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::OnBound() {
    Owner().GetOrAdd<Rect>();
    if (!content_) content_ = Owner().Find("Viewport/Content");
    if (!content_) content_ = Owner().Find("Content");
    if (!content_) throw Fault("the scroll view has no content");
    content_->Parent()->GetOrAdd<Clip>();
    content_->GetOrAdd<Rect>();
}

// The pointer router drops a disabled handler without calling `OnEndDrag`, so the drag has to be
// ended here.
void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

Vec2 ScrollView::Scroll() const {
    const Area range = Range();
    // x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top.
    return {InverseLerp(range.max.x, range.min.x, Offset().x), 1 - InverseLerp(range.min.y, range.max.y, Offset().y)};
}

void ScrollView::Scroll(Vec2 position) {
    for (int axis : {0, 1}) ScrollAxis(axis, position[axis]);
}

void ScrollView::ScrollAxis(int axis, float position) {
    // The range depends on the content's size, which a waiting layout may still change.
    RebuildLayout(*content_);
    const Area range = Range();
    if (!Moves(axis) && range.Size()[axis] == 0) return;
    Vec2 offset = Offset();
    offset[axis] = Lerp(range.max[axis], range.min[axis], position);
    velocity_[axis] = 0;
    Offset(offset);
}

void ScrollView::CentreOn(const Rect& item) {
    RebuildLayout(*content_);
    const Area range = Range();
    const Vec2 offset = Offset() + Viewport().LocalArea().Centre() - InViewport(item.ScreenArea().Centre());
    for (int axis : {0, 1}) {
        if (Moves(axis)) ScrollAxis(axis, InverseLerp(range.max[axis], range.min[axis], offset[axis]));
    }
}

void ScrollView::TurnWheel(float notches) {
    const int axis = vertical ? 1 : 0;
    if (!Moves(axis)) return;
    const Area range = Range();
    Vec2 offset = Offset();
    // Two notches move the content 180 units, but not past an end.
    offset[axis] =
        std::clamp(offset[axis] + notches * (vertical ? -kWheelStep : kWheelStep), range.min[axis], range.max[axis]);
    velocity_ = {};
    Offset(offset);
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    dragging_ = true;
    // Taken from where the finger was before this move, so the `OnDrag` that follows applies this
    // move alone and the content does not jump by the whole distance since the press.
    grip_ = Offset() - InViewport(pointer.position - pointer.delta);
    lastOffset_ = Offset();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Area range = Range();
    // Worked out from the fixed grip and not from the current offset, so the resistance beyond an
    // end does not build up from move to move.
    const Vec2 wanted = InViewport(pointer.position) + grip_;
    Vec2 offset = Offset();
    for (int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        offset[axis] = std::clamp(wanted[axis], range.min[axis], range.max[axis]);
        if (elastic) offset[axis] += Stretch(wanted[axis] - offset[axis], Viewport().Size()[axis]);
    }
    Offset(offset);
}

void ScrollView::OnLateFrame() {
    if (!content_) return;
    Vec2 offset = Offset();
    if (dragging_) {
        const Vec2 speed = (offset - std::exchange(lastOffset_, offset)) / Clock::RealDelta();
        // Smoothed over frames. A finger that stops brings 1000 down to 600 and then 360, so
        // letting go after a pause hardly throws the content.
        velocity_ = Lerp(velocity_, glm::clamp(speed, -kMaxSpeed, kMaxSpeed), kVelocityUptake);
        return;
    }
    const Area range = Range();
    for (int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        offset[axis] += velocity_[axis] * Clock::RealDelta();
        const float rest = std::clamp(offset[axis], range.min[axis], range.max[axis]);
        const float excess = offset[axis] - rest;
        velocity_[axis] *= excess == 0 ? kGlide : kGlideBeyondEnd;
        if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
        // An elastic excess of 10 shrinks to 8.2 in one frame. Within `kRestDistance`, or without
        // `elastic`, the content goes straight to its end.
        offset[axis] = elastic && std::abs(excess) > kRestDistance ? rest + excess * (1 - kSpring) : rest;
    }
    Offset(offset);
}

void ScrollView::Offset(Vec2 offset) {
    if (offset != Offset()) content_->LocalPosition(Vec3(offset, content_->LocalPosition().z));
}

// The lower limit lines up the top right corners and the upper limit the bottom left ones. A view
// from -400 to 0 and content from -1000 to 0 give y offsets from 0, the top, to 600, the bottom.
Area ScrollView::Range() const {
    const Area &view = Viewport().LocalArea(), &content = Content().LocalArea();
    const Vec2 scale = content_->Scale();
    Area range{view.max - content.max * scale, view.min - content.min * scale};
    // Content that is smaller than the view rests at its top left.
    range.min.x = std::min(range.min.x, range.max.x);
    range.max.y = std::max(range.min.y, range.max.y);
    return range;
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const {
    // The content's local position is in this same space, so differences between such points can
    // be added to the offset.
    return Placement::Of(*content_->Parent()).ToLocal(screenPoint);
}

}  // namespace engine
