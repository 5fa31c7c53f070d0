#pragma once

#include "engine/core/math.h"

namespace engine {

/// A finger or the mouse, in canvas units.
struct Pointer {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< Since its last event.
};

// A component derives from these to hear of pointers on its object's `Rect`, or on anything below it that has no
// handler of its own. It needs no image. A handler serves one finger at a time, and hears no more of that finger once
// it is disabled or deactivated.

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// The finger has lifted, or has begun to drag another object such as a scroll view.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After `OnPointerUp`, when the finger lifted over this object and dragged nothing.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// How far a finger must move before it drags.
    static constexpr float kThreshold = 12;

    /// A finger has come down that would drag this.
    virtual void OnMayDrag(const Pointer& /*pointer*/) {}
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    /// With every move, the one that began the drag included.
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    /// After `OnPointerUp`.
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
