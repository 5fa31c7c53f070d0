#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
}

namespace talvor {

/// A choice among buttons, shown by a pointer that slides to the chosen one and a mark that then pops in.
class Toggles : public Behaviour {
public:
    /// Puts the pointer there at once, without an event.
    void SetValue(int index);
    void ChangeItem(int index);

    Event<int> onValueChanged;

private:
    void OnCreate() override;
    Routine move(int index);

    std::vector<Ref<Button>> buttons;
    Ref<Object> pointer, point;
    std::vector<Vec3> points;  ///< The pointer's local position for each button.
    float turnSpeed = 5;
    FIELDS(buttons, pointer, points, turnSpeed, point);
};

}  // namespace talvor
