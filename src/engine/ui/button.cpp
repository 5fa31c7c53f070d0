/*
 * Turns presses into a brief shrinking and regrowing of what is drawn, and clicks into an
 * operation, which a button answers with its event and then an optional message.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.12f;

}  // namespace

ENGINE_COMPONENT(Control);
ENGINE_COMPONENT(Button);

void Control::Affect(Setting& setting) const {
    setting.grey |= greys && !interactable_;
    const auto elapsed = float(Clock::PreciseRealTime() - changedAt_);
    // A release regrows from the full pressScale, however short the press was.
    const float zoom =
        pressed_ ? Lerp(1, pressScale, elapsed / kPressSeconds) : Lerp(pressScale, 1, elapsed / kReleaseSeconds);
    if (zoom == 1) return;
    // Keeps the centre c in place, as c * zoom + pan stays the same. It needs the old zoom, so it
    // comes first.
    setting.pan += Frame().ScreenArea().Centre() * (1 - zoom) * setting.zoom;
    setting.zoom *= zoom;
}

void Control::OnPointerDown(const Pointer&) {
    if (!interactable_) return;
    pressed_ = true;
    changedAt_ = Clock::PreciseRealTime();
}

void Control::OnPointerUp(const Pointer&) {
    if (std::exchange(pressed_, false)) changedAt_ = Clock::PreciseRealTime();
}

void Control::OnPointerClick(const Pointer&) {
    if (interactable_) Operate();
}

void Button::Operate() {
    OnClick();
    if (send_.empty()) return;
    // A set to_ is tried once; otherwise the message climbs until an object handles it.
    Ref<Object> receiver = to_ ? to_ : Owner();
    while (receiver && !receiver->Send(send_) && !to_) receiver = receiver->Parent();
}

}  // namespace engine
