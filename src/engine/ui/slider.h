#pragma once

#include "engine/ui/button.h"

namespace engine {

/// Picks a number by a press or a drag, from `min` at its left to `max` at its right.
class Slider : public Control, public DragHandler {
public:
    Slider() { pressScale = 1; }

    float Value() const { return value_; }
    /// Clamps and rounds it. A change raises `OnChanged`.
    void Value(float value);
    void SetSilently(float value);
    void Range(float min, float max);

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

    Event<float> OnChanged;

protected:
    void OnCreate() override;

private:
    float value_ = 0, min_ = 0, max_ = 1;
    float step_ = 0;      ///< 1 for whole numbers; 0 for any.
    Ref<Object> fill_;    ///< An image that is filled; by default the child "Fill".
    Ref<Object> handle_;  ///< Anchored at the value's place in its parent; by default the child "Handle".
    FIELDS(value_, min_, max_, step_, fill_, handle_);
};

}  // namespace engine
