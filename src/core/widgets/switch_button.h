#pragma once

#include "core/prelude.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

namespace talvor {

/// An on/off switch, drawn with one of two sprites on its object's image.
class SwitchButton : public Control {
public:
    bool GetValue() const { return m_IsOn; }
    void SetValue(bool value, bool sendEvent);

    Event<bool> onValueChanged;

private:
    void OnCreate() override { SetValue(m_IsOn, false); }
    void Operate() override { SetValue(!m_IsOn, true); }

    bool m_IsOn = true;
    Asset<Sprite> on, off;
    FIELDS(m_IsOn, on, off);
};

}  // namespace talvor
