#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace talvor {

/// The base of the HUD's skill buttons: a mask that sweeps away as the skill cools down, a lock, and the countdown of
/// the hero's rage. The mask and the lock lie over the button, so neither a cooling nor a locked skill can be pressed.
class CoolDownButton : public Behaviour {
public:
    Ref<Button> button;
    Ref<Image> mask;
    Ref<Object> lockUI;
    Ref<Text> text_Timer, text_Unlock, skill0_Timer;
    float coolTimer = 0;  ///< The length of the cool-down.
    FIELDS(button, mask, lockUI, text_Timer, text_Unlock, skill0_Timer, coolTimer);

    float timer = 0;  ///< Since the last release.
    bool cooling = false;
    int mTimer = 0;  ///< The seconds of rage that are left.

    void OnFrame() override;

protected:
    virtual void OnCooled() {}

    void StartCooling();
    void ShowMask(bool show);
    void Lock(const std::string& requirement);
    void Unlock();

    /// When it runs out, the hero's rage ends.
    void StartRageCountdown(int seconds);
    void StopRageCountdown();

private:
    void CutTimer();
};

}  // namespace talvor
