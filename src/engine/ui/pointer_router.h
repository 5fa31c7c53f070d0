#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace engine {

/// The object's first live component that is a `Handler`.
template <class Handler>
Ref<Component> LiveHandler(const Object& object) {
    for (const auto& component : object.Components()) {
        if (component->Live() && dynamic_cast<Handler*>(component.get())) return *component;
    }
    return {};
}

/// The nearest object, from this one upwards, that has a live `Handler`.
template <class Handler>
Ref<Object> HandlerOf(Ref<Object> object) {
    while (object && !LiveHandler<Handler>(*object)) object = object->Parent();
    return object;
}

/// Turns each finger's presses, moves and releases into the calls of `PressHandler` and `DragHandler`.
class PointerRouter {
public:
    /// Handles this frame's input.
    void Route();
    /// Ends every press and drag, without clicks.
    void LiftAll();

private:
    struct Touch {
        Pointer pointer;
        Ref<Object> pressed, dragged;
        bool dragging = false;
    };

    void Press(int finger, Vec2 position);
    void Move(Touch& touch, Vec2 position);
    void Lift(int finger, bool mayClick);
    Touch* TouchOf(int finger);
    bool IsHeld(const Ref<Object>& object) const;

    std::vector<Touch> touches_;
};

}  // namespace engine
