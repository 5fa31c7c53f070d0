#pragma once

#include "engine/core/event.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

/// The base of what a player operates. It takes pointers on its whole rectangle. While it is not interactable it
/// swallows them, and it and everything below it are drawn grey.
class Control : public Element, public PressHandler {
public:
    bool Interactable() const { return interactable_; }
    void Interactable(bool interactable) { interactable_ = interactable; }

    void Affect(Setting& setting) const override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

    /// How small it is drawn while pressed. The object's own scale is left alone.
    float pressScale = 0.93f;
    bool greys = true;

protected:
    /// It was clicked while interactable.
    virtual void Operate() {}
    void OnDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    FIELDS(interactable_, pressScale, greys);

    bool pressed_ = false;
    double changedAt_ = -1;
};

class Button : public Control {
public:
    Event<> OnClick;

protected:
    void Operate() override;

private:
    std::string send_;  ///< A message for `to`, or else for the nearest object from here upwards that handles it.
    Ref<Object> to_;
    FIELDS(send_, to_);
};

}  // namespace engine
