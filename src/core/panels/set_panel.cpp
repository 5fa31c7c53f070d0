/*
 * Connects the controls of the settings panel to the saved settings. The first frame loads the
 * saved values into the controls and then attaches the handlers. A switch handler stores the new
 * value, then plays the click and reports an analytics event, while a quality toggle applies its
 * level and stores it. The developer block is wired only in developer mode.
 */
#include "core/panels/set_panel.h"

#include "core/hud/skill_msg_ui.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/widgets/switch_button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "platform/services/services.h"
#include "shop/analytics/uxm_tool.h"
#include "tools/gm_level_panel.h"

namespace talvor {
namespace {

void AnnounceSwitch(UXMEventType event) {
    SoundManager::instance()->ClickButton();
    UXMTool::UploadUXMEvent(event);
}

}  // namespace

ENGINE_COMPONENT(SetPanel);

void SetPanel::OnFirstFrame() {
    button_Close->OnClick.Add(this, &SetPanel::ClosePanel);
    // Set before the handlers are attached, so that showing the saved values is not taken for a
    // change by the player.
    music->SetValue(SetInfo::GameMusic(), false);
    sound->SetValue(SetInfo::GameSound(), false);
    vibration->SetValue(SetInfo::GameVibration(), false);
    music->onValueChanged.Add(this, &SetPanel::OnMusicChanged);
    sound->onValueChanged.Add(this, &SetPanel::OnSoundChanged);
    vibration->onValueChanged.Add(this, &SetPanel::OnVibrationChanged);
    privacy_0->OnClick.Add([] { platform::services::WebPages().Open(platform::Settings().termsUrl); });
    privacy_1->OnClick.Add([] { platform::services::WebPages().Open(platform::Settings().privacyUrl); });
    GM_Panel->Active(GameManager::InDeveloperMode());
    if (GameManager::InDeveloperMode()) WireDeveloperBlock();
    WireQuality();
}

void SetPanel::ClosePanel() {
    CloseSelf();
    SoundManager::instance()->ClickButton();
}

void SetPanel::OnMusicChanged(bool value) {
    SetInfo::GameMusic(value);
    AnnounceSwitch(UXMEventType::设置_修改后音乐按钮状态);
}

void SetPanel::OnSoundChanged(bool value) {
    SetInfo::GameSound(value);
    AnnounceSwitch(UXMEventType::设置_修改后音效按钮状态);
}

void SetPanel::OnVibrationChanged(bool value) {
    SetInfo::GameVibration(value);
    AnnounceSwitch(UXMEventType::设置_修改后震动按钮状态);
}

void SetPanel::WireQuality() {
    for (int level = 0; Ref<Toggle> toggle : {toggle_L, toggle_M, toggle_H}) {
        toggle->SetSilently(level == SetInfo::Quality());
        // The level is captured by value because the loop goes on counting. L, M and H get 0, 1
        // and 2, which match Low, Mid and High in `QualityLevel`.
        toggle->OnChanged.Add([level](bool on) {
            // A toggle going off is ignored, so only the one switched on picks the quality.
            if (!on) return;
            GameManager::SetQualitySettings(level);
            SetInfo::Quality(level);
        });
        ++level;
    }
}

void SetPanel::WireDeveloperBlock() {
    hiddenFromDevelopers->Active(false);
    GM_Button->OnClick.Add([] { UIManager::Instance().PushPanel(UIPanelType::TestEquipment); });
    // Grants the full cost of the current level, enough for one level whatever has been gathered
    // so far. Like other experience, it is refused while the hero is dead.
    GM_Level->OnClick.Add([] { GameManager::instance->AddExp(GameManager::instance->GetMaxExp(0)); });
    GM_Level_Minus->OnClick.Add(this, &SetPanel::LowerLevel);
    GM_Set->OnClick.Add(this, [this] { OpenTuningPanel(-1); });
    GM_Skill->OnClick.Add(this, [this] { OpenTuningPanel(1); });
    dropdown_Language->SetSilently(SetInfo::Language_ID);
    dropdown_Language->OnChanged.Add(
        [](int index) { LanguageManager::OnLanguageChanged(SetInfo::Language_ID = index); });
}

// The level is kept both in the save and in the manager, and the two step down together before
// listeners hear of it. Some readers use one and some the other: the level-up banner reads the
// save, the experience cost reads the manager. Level 0 is the floor.
void SetPanel::LowerLevel() {
    if (SetInfo::PlayerLevel() <= 0) return;
    SetInfo::PlayerLevel.Add(-1);
    GameManager& manager = *GameManager::instance;
    --manager.PlayerLevel;
    manager.Experience = 0;
    manager.OnLevelChanged();
    manager.OnExpChanged(0);
}

void SetPanel::OpenTuningPanel(int index) {
    if (!GMLevelPanel::_instance) return SkillMsgUI::_instance->ShowSkill("请先完成新手引导");
    // The index is static and set before entering, so it is in place when `OnEnter` runs. The
    // settings button passes -1, the skill button 1.
    GMLevelPanel::index = index;
    GMLevelPanel::_instance->OnEnter();
}

}  // namespace talvor
