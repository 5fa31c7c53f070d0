/*
 * Switches a toggle and, when it goes on in a group, switches the others off. Clicks and setters
 * meet in Switch, which does nothing if the state stays the same.
 */
#include "engine/ui/toggle.h"

namespace engine {

ENGINE_COMPONENT(ToggleGroup);
ENGINE_COMPONENT(Toggle);

void Toggle::OnBound() {
    Control::OnBound();
    if (!mark_) mark_ = Owner().Find("Mark");
    if (mark_) mark_->Active(isOn_);
}

void Toggle::Operate() {
    const Ref<ToggleGroup> group = Owner().GetInParents<ToggleGroup>();
    if (!isOn_ || !group || group->allowNone) IsOn(!isOn_);
}

void Toggle::Switch(bool on, bool raise) {
    if (on == isOn_) return;
    isOn_ = on;
    if (mark_) mark_->Active(on);
    if (const Ref<ToggleGroup> group = Owner().GetInParents<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->Owner().GetAllInChildren<Toggle>(true)) {
            // A toggle below a nested group answers to that group and is left alone.
            if (other.Get() != this && other->Owner().GetInParents<ToggleGroup>() == group) other->Switch(false, raise);
        }
    }
    if (raise) OnChanged(on);
}

}  // namespace engine
