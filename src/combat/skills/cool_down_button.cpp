/*
 * Drives two separate countdowns on a button. The cool-down counts up frame by frame from
 * StartCooling until it reaches coolTimer, then calls OnCooled; the rage countdown steps once a
 * second through CutTimer and ends the rage itself.
 */
#include "combat/skills/cool_down_button.h"

#include "combat/skills/skill_releaser.h"
#include "core/run/game_manager.h"
#include "core/text/strings.h"
#include "engine/core/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace talvor {

ENGINE_COMPONENT(CoolDownButton);

void CoolDownButton::OnFrame() {
    if (!cooling) return;
    if (!GameManager::instance->IsAniming()) timer += Clock::Delta();
    if (timer < coolTimer) {
        // With a coolTimer of 8 and 2 seconds gone, the mask covers 0.75 and the text shows 6
        // seconds.
        mask->fill = (coolTimer - timer) / coolTimer;
        return text_Timer->Value(F1(coolTimer - timer));
    }
    // Cleared before OnCooled, so that an override can start the next cool-down from there.
    cooling = false;
    ShowMask(false);
    text_Timer->Value("");
    OnCooled();
}

void CoolDownButton::StartCooling() {
    timer = 0;
    cooling = true;
    ShowMask(true);
    text_Timer->Value(FormatGeneral(coolTimer));
}

void CoolDownButton::ShowMask(bool show) {
    mask->fill = show ? 1 : 0;
    mask->Owner().Active(show);
}

void CoolDownButton::Lock(const std::string& requirement) {
    // Otherwise OnFrame would go on writing the time and would take the mask off the locked
    // button.
    cooling = false;
    ShowMask(true);
    lockUI->Active(true);
    text_Timer->Value("");
    text_Unlock->Value(requirement);
}

void CoolDownButton::Unlock() {
    ShowMask(false);
    lockUI->Active(false);
    text_Timer->Value("");
    text_Unlock->Value("");
}

void CoolDownButton::StartRageCountdown(int seconds) {
    mTimer = seconds;
    skill0_Timer->Value(MinutesAndSeconds(mTimer));
    // Without this, a restart during a countdown would leave two repeating calls, and the seconds
    // would go twice as fast.
    CancelInvokes();
    InvokeRepeating(&CoolDownButton::CutTimer, 0, 1);
}

void CoolDownButton::StopRageCountdown() {
    CancelInvokes();
    skill0_Timer->Value("");
}

void CoolDownButton::CutTimer() {
    // The first call comes at once, and 0 is still shown for a second. From 15, the calls show 14
    // down to 0 and the sixteenth, 15 seconds after the start, ends the rage.
    if (--mTimer >= 0) return skill0_Timer->Value(MinutesAndSeconds(mTimer));
    StopRageCountdown();
    SkillReleaser::CanelRage();
}

}  // namespace talvor
