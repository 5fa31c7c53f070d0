/*
 * Locks a skill button until the hero's level is high enough, then celebrates the unlocking.
 * OnFirstFrame chooses the state and listens for level changes only where one can still matter.
 * LevelChanged unlocks once and starts the animation, while ChangeLevelGM also handles a level
 * that falls again.
 */
#include "combat/skills/skill_button.h"

#include "combat/control/joystick.h"
#include "combat/hero/player_controller.h"
#include "core/bars/life_bar.h"
#include "core/hud/skill_msg_ui.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/text/language_manager.h"
#include "core/text/number2_string_utils.h"
#include "core/text/strings.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"

namespace talvor {
namespace {

constexpr int kRageSeconds = 15;

}  // namespace

ENGINE_COMPONENT(SkillButton);

bool SkillButton::Unlocked() const {
    return SetInfo::PlayerLevel() >= UnlockLevel;
}

void SkillButton::OnFirstFrame() {
    button->OnClick.Add(this, &SkillButton::ReleaseSkill);
    StopRageCountdown();
    GameManager& game = *GameManager::instance;
    if (Unlocked()) {
        Unlock();
    } else {
        ShowRequirement();
        game.OnLevelChanged.Add(this, &SkillButton::LevelChanged);
    }
    // This listener stays, because here a button can be locked again after LevelChanged has
    // removed itself.
    if (game.isGM) game.OnLevelChanged.Add(this, &SkillButton::ChangeLevelGM);
}

void SkillButton::ShowRequirement() {
    // Puts the part in brackets on a line of its own.
    Lock(Replace(Number2StringUtils::GetLevel2String(UnlockLevel), "(", "\r\n("));
}

void SkillButton::LevelChanged() {
    if (!Unlocked()) return;
    // Removed before unlocking, so later levels do not play the animation again.
    GameManager::instance->OnLevelChanged.Remove(this, &SkillButton::LevelChanged);
    Unlock();
    StartRoutine(&SkillButton::UnlockAnim);
}

void SkillButton::ChangeLevelGM() {
    if (Unlocked()) {
        // LevelChanged may already have answered the same event; the lock shows whether there is
        // still something to open.
        if (lockUI->Active()) LevelChanged();
        return;
    }
    StopRageCountdown();
    ShowRequirement();
}

void SkillButton::ReleaseSkill() {
    if (!GameManager::instance->IsPlaying())
        return SkillMsgUI::_instance->ShowSkill(LanguageManager::GetTextByKey(LanguageKey::禁用技能));
    StartCooling();
    if (skillID == 0) StartRageCountdown(kRageSeconds);
}

Routine SkillButton::UnlockAnim() {
    // The button is already unlocked by now, so only the show is skipped.
    if (!GameManager::instance->IsPlaying()) co_return;
    // Loading and the hidden joystick are undone only further down, so a new way out of this
    // routine must undo both. The movements use real time, so they do not depend on the game's
    // clock.
    GameManager::instance->Loading(true);
    Joystick::OnJoystickHide(false);

    const Ref<Object> show = NewObject("show", Owner().Parent());
    Spawn(_light, show)->Scale(1.8f);
    // The copy is only a picture, so it must not react to presses.
    DestroyComponent(Copy(Owner().Child(0), show)->Get<Button>());
    const Vec3 start{Screen::Width() / 2, PlayerController::_instance->bar->Position().y, 0};
    const Vec3 top = start + kUp * (2 * Get<Rect>()->Height());
    for (float t = 0; t < 1;) {
        // Rises and grows for half a second.
        t += 2 * Clock::RealDelta();
        show->Position(Lerp(start, top, t));
        show->Scale(Clamp01(t));
        co_await NextFrame();
    }
    co_await Seconds(1);
    co_await Until(Input::PointerPressed);

    Joystick::OnJoystickHide(true);
    for (float t = 0; t < 1;) {
        // The way back takes 1.25 seconds. The position runs 1.2 times as fast as the shrinking,
        // so the picture reaches the button at a sixth of its size and vanishes there.
        t += 0.8f * Clock::RealDelta();
        show->Position(Lerp(top, Position(), 1.2f * t));
        show->Scale(Lerp(1.0f, 0.0f, t));
        co_await NextFrame();
    }
    Destroy(show);
    GameManager::instance->Loading(false);
}

}  // namespace talvor
