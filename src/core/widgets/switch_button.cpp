/*
 * Keeps a switch's state and sprite in step and tells listeners when asked to.
 */
#include "core/widgets/switch_button.h"

#include "engine/ui/image.h"

namespace talvor {

ENGINE_COMPONENT(SwitchButton);

void SwitchButton::SetValue(bool value, bool sendEvent) {
    m_IsOn = value;
    Get<Image>()->sprite = value ? on : off;
    // Raised last, so a listener that calls GetValue sees the new state.
    if (sendEvent) onValueChanged(value);
}

}  // namespace talvor
