#pragma once

#include "core/panels/base_panel.h"

namespace engine {
class Button;
class Dropdown;
class Toggle;
}  // namespace engine

namespace talvor {

class SwitchButton;

/// The settings: music, sound, vibration, picture quality and the legal pages. In developer mode it also has the
/// developer's buttons and a choice of language.
class SetPanel : public BasePanel {
public:
    void OnFirstFrame() override;
    void ClosePanel();
    void OnMusicChanged(bool value);
    void OnSoundChanged(bool value);
    void OnVibrationChanged(bool value);

private:
    void WireQuality();
    void WireDeveloperBlock();
    void LowerLevel();
    void OpenTuningPanel(int index);

    Ref<Button> button_Close, privacy_0, privacy_1;
    Ref<SwitchButton> music, sound, vibration;
    Ref<Toggle> toggle_L, toggle_M, toggle_H;
    Ref<Object> GM_Panel;
    Ref<Object> hiddenFromDevelopers;  ///< Makes room for the developer block.
    Ref<Button> GM_Button, GM_Level, GM_Set, GM_Skill, GM_Level_Minus;
    Ref<Dropdown> dropdown_Language;
    FIELDS(button_Close, privacy_0, privacy_1, music, sound, vibration, toggle_L, toggle_M, toggle_H, GM_Panel,
           hiddenFromDevelopers, GM_Button, GM_Level, GM_Set, GM_Skill, GM_Level_Minus, dropdown_Language);
};

}  // namespace talvor
