/*
 * Holds one pending skill and lets it go after a wait. ReleaseSkill stores the values and sets the
 * timer; Release then gives a ward or a rage straight to the hero, or spawns an effect whose Begin
 * reads the stored values. There is room for only one, so a waiting skill must be released before
 * its values are overwritten.
 */
#include "combat/skills/skill_releaser.h"

#include "combat/control/joystick.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "combat/skills/player_skill.h"
#include "combat/skills/weapon_skill_manager.h"
#include "core/run/game_manager.h"
#include "engine/anim/animator.h"

namespace talvor {
namespace {

constexpr int kRageIndex = 0, kRebirthIndex = 3, kWardIndex = 4;

}  // namespace

ENGINE_COMPONENT(SkillReleaser);

void SkillReleaser::ReleaseSkill(int skillID, float range, float attack, float life) {
    // One that is still waiting goes first. Were it lost, a rebirth would leave the hero invincible for good.
    if (IsInvoking(&SkillReleaser::Release)) {
        // Otherwise the old timer would call Release again, with the new skill's values.
        CancelInvoke(&SkillReleaser::Release);
        Release();
    }
    // The ward and the rebirth have ids of their own, mapped here to table places; other ids are
    // the index itself. An index outside the tables fails at once in at().
    const int index = skillID == skill_id::kWard ? kWardIndex : skillID == skill_id::kRebirth ? kRebirthIndex : skillID;
    currentID = skillID;
    // Rage takes the number as it is; for the others it multiplies the hero's attack, so 1.5 with
    // an attack of 100 gives 150.
    Attack = index == kRageIndex ? attack : PlayerMessage::Attack() * attack;
    Range = range;
    Lifetime = life;
    // The ward spawns nothing, so it needs no prefab.
    if (index != kWardIndex) currentPrefab = prefab.at(index);
    Invoke(&SkillReleaser::Release, waitTimes.at(index));
}

void SkillReleaser::Release() {
    if (currentID == skill_id::kWard)
        PlayerController::_instance->AddDEF(Range, Lifetime);
    else if (currentID == kRageIndex)
        PlayerController::_instance->RagePlayer(true, Attack, Range);
    else
        Spawn(currentPrefab, Owner())->Get<PlayerSkill>()->Release();
}

Routine SkillReleaser::AnimTime(int index) {
    const Ref<Animator> animator = PlayerController::_instance->animator;
    // Called in pairs: whatever true switches on or blocks, false must restore. The animator is
    // captured by value, so the helper stays valid across the waits.
    const auto perform = [animator](bool on) {
        animator->SetBool("Skill_2", on);
        Joystick::ActiveJoystick(!on);
        GameManager::instance->Loading(on);
    };
    animator->Play(animNames.at(index));
    perform(true);
    co_await Seconds(animTimes.at(index));
    perform(false);
    co_await Seconds(0.5f);
}

void SkillReleaser::CanelRage() {
    const Ref<PlayerController> hero = PlayerController::_instance;
    // The hero may be gone when the countdown ends, and a rage that is already over must not be
    // ended twice.
    if (hero && hero->Rageing) hero->RagePlayer(false, 0, 0);
}

}  // namespace talvor
