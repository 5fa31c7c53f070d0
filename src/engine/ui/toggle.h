#pragma once

#include "engine/ui/button.h"

namespace engine {

/// Of the toggles below its object, only one is on at a time.
class ToggleGroup : public Component {
public:
    bool allowNone = false;  ///< A click on the one that is on switches it off.
    FIELDS(allowNone);
};

/// A check box, or a radio button when it lies below a `ToggleGroup`.
class Toggle : public Control {
public:
    bool IsOn() const { return isOn_; }
    /// A change raises `OnChanged`, after that of the toggle that goes off in its group.
    void IsOn(bool on) { Switch(on, true); }
    void SetSilently(bool on) { Switch(on, false); }

    Event<bool> OnChanged;

protected:
    void OnBound() override;
    void Operate() override;

private:
    void Switch(bool on, bool raise);

    bool isOn_ = false;
    Ref<Object> mark_;  ///< Active while it is on; by default the child "Mark".
    FIELDS(isOn_, mark_);
};

}  // namespace engine
