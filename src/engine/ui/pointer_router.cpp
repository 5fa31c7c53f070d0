/*
 * Follows each finger from press to lift with one `Touch`. `Press` picks the objects that will
 * hear of it, and they stay its targets wherever the finger goes. `Move` decides when a press
 * turns into a drag, and `Lift` ends both and decides on a click. `Route` feeds them the frame's
 * events in order, after letting go of targets whose handlers are no longer live.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "engine/scene/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

// A hook may add or remove components or destroy the object, so the object and the component count
// are checked anew at each step instead of holding an iterator.
template <class Handler>
void Tell(const Ref<Object>& object, void (Handler::*hook)(const Pointer&), const Pointer& pointer) {
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->Live()) {
            Guarded(component, [&] { (handler->*hook)(pointer); });
        }
    }
}

}  // namespace

void PointerRouter::Route() {
    for (Touch& touch : touches_) {
        if (touch.pressed && !LiveHandler<PressHandler>(*touch.pressed)) touch.pressed = nullptr;
        if (touch.dragged && !LiveHandler<DragHandler>(*touch.dragged)) touch.dragged = nullptr;
    }
    for (const PointerEvent& event : Input::PointerEvents()) {
        if (event.kind == PointerEvent::Kind::Press) {
            Press(event.finger, event.position);
        } else if (Touch* touch = TouchOf(event.finger)) {
            // A release first moves the touch to its last position, so that final stretch can
            // still begin a drag and rule out a click.
            Move(*touch, event.position);
            if (event.kind == PointerEvent::Kind::Release) Lift(event.finger, true);
        }
    }
    if (Input::Wheel() != 0) {
        const Ref<Object> view = HandlerOf<ScrollView>(Use<Interface>().ObjectAt(Input::PointerPosition()));
        if (view) view->Get<ScrollView>()->TurnWheel(Input::Wheel());
    }
}

void PointerRouter::LiftAll() {
    while (!touches_.empty()) Lift(touches_.back().pointer.finger, false);
}

void PointerRouter::Press(int finger, Vec2 position) {
    // A finger that is already down is ended first, which keeps `touches_` to one entry per
    // finger.
    Lift(finger, false);
    const Ref<Object> hit = Use<Interface>().ObjectAt(position);
    Touch touch{{finger, position, position, {}}, HandlerOf<PressHandler>(hit), HandlerOf<DragHandler>(hit)};
    // Checked before the touch is added, or it would find itself. A second finger on a held object
    // is still tracked, but without that target.
    if (IsHeld(touch.pressed)) touch.pressed = nullptr;
    if (IsHeld(touch.dragged)) touch.dragged = nullptr;
    touches_.push_back(touch);

    if (const Ref<TextInput> input = TextInput::Editing(); input && touch.pressed.Get() != &input->Owner()) {
        Guarded(input.Get(), [&] { input->EndEdit(); });
    }
    Tell(touch.pressed, &PressHandler::OnPointerDown, touch.pointer);
    Tell(touch.dragged, &DragHandler::OnMayDrag, touch.pointer);
}

void PointerRouter::Move(Touch& touch, Vec2 position) {
    Pointer& pointer = touch.pointer;
    if (position == pointer.position) return;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    if (!touch.dragged) return;
    if (!touch.dragging) {
        // Measured from the press, so small steps add up: moves of 5 units in one direction begin
        // the drag at 15.
        if (Distance(position, pointer.pressPosition) < DragHandler::kThreshold) return;
        touch.dragging = true;
        // Another object takes over the drag, so the pressed one hears its `OnPointerUp` now.
        // Emptying `pressed` keeps `Lift` from sending it a second one or a click.
        if (touch.pressed != touch.dragged) Tell(std::exchange(touch.pressed, {}), &PressHandler::OnPointerUp, pointer);
        Tell(touch.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    Tell(touch.dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Lift(int finger, bool mayClick) {
    if (!TouchOf(finger)) return;
    // Copied and erased before any hook runs, so a hook that reaches the router finds this touch
    // already gone.
    const Touch touch = *TouchOf(finger);
    std::erase_if(touches_, [&](const Touch& other) { return other.pointer.finger == finger; });

    // Decided before `OnPointerUp`, whose hook may change what lies under the finger.
    const bool clicks = mayClick && touch.pressed && !touch.dragging &&
                        HandlerOf<PressHandler>(Use<Interface>().ObjectAt(touch.pointer.position)) == touch.pressed;
    Tell(touch.pressed, &PressHandler::OnPointerUp, touch.pointer);
    if (clicks) Tell(touch.pressed, &PressHandler::OnPointerClick, touch.pointer);
    if (touch.dragging) Tell(touch.dragged, &DragHandler::OnEndDrag, touch.pointer);
}

PointerRouter::Touch* PointerRouter::TouchOf(int finger) {
    const auto found = std::ranges::find(touches_, finger, [](const Touch& touch) { return touch.pointer.finger; });
    return found == touches_.end() ? nullptr : &*found;
}

bool PointerRouter::IsHeld(const Ref<Object>& object) const {
    return std::ranges::any_of(touches_, [&](const Touch& t) { return t.pressed == object || t.dragged == object; });
}

}  // namespace engine
