#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
}

namespace talvor {

/// Asks which of the two worn rings or pets is to make way. Each of its buttons holds an `ItemFrame`.
class ChoseLorR : public Behaviour {
public:
    /// `answer` is told true for the left slot.
    void ShowPanel(bool ring, std::function<void(bool)> answer);
    void ClickRingLeft() { Answer(true); }
    void ClickRingRight() { Answer(false); }

    /// It was closed without a choice.
    Event<> OnCancelled;

private:
    void OnCreate() override;
    void Answer(bool left);

    Ref<Button> ring_L, ring_R, pet_L, pet_R, button_Close;
    FIELDS(ring_L, ring_R, pet_L, pet_R, button_Close);

    std::function<void(bool)> callBack;
};

}  // namespace talvor
