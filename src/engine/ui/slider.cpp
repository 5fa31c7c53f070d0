/*
 * Pointer and code alike change the number through SetSilently, which rounds, clamps and moves the
 * fill and the handle; Value adds the event on top.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Value(float value) {
    const float before = value_;
    SetSilently(value);
    if (value_ != before) OnChanged(value_);
}

void Slider::SetSilently(float value) {
    // Steps are counted from min_: from 1 in steps of 2, 4.2 becomes 1 + 2 * 2 = 5. The clamp
    // comes after, so rounding cannot pass max_.
    if (step_ > 0) value = min_ + std::round((value - min_) / step_) * step_;
    value_ = std::max(min_, std::min(value, max_));
    const float share = InverseLerp(min_, max_, value_);
    if (fill_) fill_->Get<Image>()->fill = share;
    // With its pivot moving along too, the handle stays inside the track at both ends.
    if (handle_) handle_->Get<Rect>()->Anchoring(Anchor::At({share, 0.5f}));
}

void Slider::Range(float min, float max) {
    min_ = min;
    max_ = max;
    Value(value_);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!Interactable()) return;
    const Area& track = Frame().LocalArea();
    const float inset = handle_ ? handle_->Get<Rect>()->Width() / 2 : 0;
    const float x = Placement::Of(Owner()).ToLocal(pointer.position).x;
    // The handle's middle travels only between the insets: on a track from 0 to 200 with a handle
    // 20 wide, 10 gives min_ and 190 gives max_.
    Value(Lerp(min_, max_, InverseLerp(track.min.x + inset, track.max.x - inset, x)));
}

void Slider::OnCreate() {
    if (!fill_) fill_ = Owner().Find("Fill");
    if (!handle_) handle_ = Owner().Find("Handle");
    SetSilently(value_);
}

}  // namespace engine
