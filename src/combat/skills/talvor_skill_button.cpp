/*
 * Mirrors the state of `TalvorSpiritManager` on the HUD through three of its events, and lets a
 * rewarded video add bonus time. The first frame subscribes and then calls two of the handlers by
 * hand, so the button has a valid look before the first event. Opening the panel or starting the
 * video grants nothing yet: the bonus comes when the ad manager reports a finished video.
 */
#include "combat/skills/talvor_skill_button.h"

#include "combat/skills/blade_spirit.h"
#include "core/bars/bar_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/core/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/ads/ad_manager.h"

namespace talvor {
namespace {

constexpr VideoAdEnum kPlacement = VideoAdEnum::TALVOR_SKILL_COOL;
constexpr int kSecondsPerVideo = 300;

TalvorSpiritManager& Spirits() {
    return *TalvorSpiritManager::_instance;
}

}  // namespace

ENGINE_COMPONENT(TalvorSkillButton);

void TalvorSkillButton::OnFirstFrame() {
    AdManager::_instance()->RewardVideoComplete.Add(this, &TalvorSkillButton::VideoFinished);
    button_OpenPanel->OnClick.Add(this, &TalvorSkillButton::OpenPanel);
    button_WatchVideo->OnClick.Add(this, &TalvorSkillButton::WatchVideo);
    button_ClosePanel->OnClick.Add(this, &TalvorSkillButton::ClosePanel);
    Spirits().OnCoolChanged.Add(this, &TalvorSkillButton::OnCoolChanged);
    Spirits().OnEnableChanged.Add(this, &TalvorSkillButton::ChangeEnable);
    Spirits().OnDurationChanged.Add(this, &TalvorSkillButton::ChangeTimeLabel);
    bar = BarManager::_instance->Owner().Find("Bar_Player/Back_Long/SkillPoint")->Get<Image>();
    panel->Active(false);
    // A share of 0 draws both gauges full and leaves the number blank until an event brings the
    // real one.
    OnCoolChanged(0);
    ChangeEnable(bool(Spirits().talvor));
}

void TalvorSkillButton::OpenPanel() {
    SoundManager::instance()->ClickButton();
    ChangeTimeLabel(Spirits().duration());
    panel->Active(true);
    AdManager::Report(UXMEventType::广告模块_广告按钮展示, kPlacement);
}

void TalvorSkillButton::WatchVideo() {
    SoundManager::instance()->ClickButton();
    AdManager::_instance()->ShowRewardVideo(kPlacement);
    AdManager::Report(UXMEventType::广告模块_点击播放按钮, kPlacement);
}

void TalvorSkillButton::ClosePanel() {
    SoundManager::instance()->ClickButton();
    panel->Active(false);
}

void TalvorSkillButton::VideoFinished(VideoAdEnum placement) {
    // The event carries its placement, so a video watched for something else is ignored, and so is
    // one that ends while the button is hidden.
    if (placement != kPlacement || !Owner().Active()) return;
    Spirits().AddSpeed(kSecondsPerVideo);
    ChangeTimeLabel(Spirits().duration());
    panel->Active(false);
}

void TalvorSkillButton::OnCoolChanged(float left) {
    // `left` is the share of the cool-down still to go: at 0.25 both gauges stand at 0.75, and
    // with a `coolTime` of 20 the text reads 5.
    mask->fill = bar->fill = 1 - left;
    text_cool->Value(left > 0 ? F0(left * Spirits().coolTime) : "");
}

void TalvorSkillButton::ChangeTimeLabel(int time) {
    timerLabel->Active(time > 0);
    text_Time->Value(MinutesAndSeconds(time % 3600));
    // Reads `text_Time` back, so that label has to be set first.
    text_msg->Value(LanguageManager::GetTextByKey(LanguageKey::剑灵技能2) + "\r\n<color=#FF3100>" +
                    LanguageManager::GetTextByKey(LanguageKey::剑灵技能3) + "：" + text_Time->Value() + "</color>");
}

void TalvorSkillButton::ChangeEnable(bool show) {
    Owner().Active(show);
    // The gauge was found under the hero's bars, not among this button's own fields, so it is
    // switched along with the button.
    bar->Owner().Active(show);
    ChangeTimeLabel(Spirits().duration());
}

}  // namespace talvor
