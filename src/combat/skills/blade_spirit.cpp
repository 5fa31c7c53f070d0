/*
 * Runs a spirit that whirls about the hero, and the cool-down that paces it. Show registers the
 * spirit with the manager and starts a loop that asks CanPlay each frame; when it may play, the
 * loop starts the cool-down and then whirls. The manager counts the cool-down and the bonus
 * seconds during play and tells its listeners through events. Hide unregisters the spirit, stops
 * the loop and destroys the spirit. Both sides meet through the manager's _instance, so OnCreate
 * must have run before Show.
 */
#include "combat/skills/blade_spirit.h"

#include "combat/hero/player_controller.h"
#include "combat/skills/player_skill.h"
#include "core/run/game_manager.h"
#include "core/save/saved.h"
#include "core/sound/sound_manager.h"
#include "engine/core/numbers.h"
#include "engine/render/particles.h"

namespace talvor {
namespace {

constexpr Saved<int> kBonusSeconds{"Talvor__Duration", 0, NotNegative};
constexpr float kBonusSpeed = 2;
constexpr float kWhirlSeconds = 5;

}  // namespace

ENGINE_COMPONENT(TalvorRound);
ENGINE_COMPONENT(TalvorSpiritManager);

void TalvorRound::Show() {
    // A spirit that is leaving will be destroyed, so it must not register again.
    if (playing) return;
    TalvorSpiritManager::_instance->talvor = this;
    TalvorSpiritManager::_instance->OnEnableChanged(true);
    show = true;
    Attend();
}

void TalvorRound::OnEnable() {
    if (show) Attend();  // It was put away for a flight to the islands.
}

// Scale 0 and inactive blades keep the spirit out of sight until Whirl shows them.
void TalvorRound::Attend() {
    talvor->Active(false);
    Owner().Scale(0);
    StartRoutine(&TalvorRound::NewAnim);
}

Routine TalvorRound::NewAnim() {
    while (show) {
        if (TalvorSpiritManager::_instance->CanPlay()) {
            // The cool-down starts before the whirl and runs on beneath it. With a coolTime of 60
            // at normal speed, the next whirl can begin 55 seconds after this one ends; at double
            // speed, 25.
            TalvorSpiritManager::_instance->ReleaseSkill();
            SoundManager::instance()->Skill(int(WeaponType::Light));
            co_await Whirl(Owner(), talvor, rotatrSpeed, kWhirlSeconds);
        }
        co_await NextFrame();
    }
}

void TalvorRound::OnContactEnter(Collider& other) {
    WhirlStrike(other, fx_hit);
}

void TalvorRound::ShowPS(bool on) {
    const Ref<Particles> effect = Owner().Child(0).Get<Particles>();
    on ? effect->Play() : effect->Stop();
}

void TalvorRound::Hide(Ref<Object> riding) {
    if (!playing) StartRoutine(&TalvorRound::HideAnim, riding);
}

Routine TalvorRound::HideAnim(Ref<Object> riding) {
    // Set before the first wait, so that another Show or Hide in the meantime does nothing.
    playing = true;
    show = false;
    riding->Active(false);
    talvor->Active(false);
    ShowPS(false);
    StopRoutine(&TalvorRound::NewAnim);
    TalvorSpiritManager::_instance->talvor = nullptr;
    TalvorSpiritManager::_instance->OnEnableChanged(false);
    co_await Seconds(0.5f);

    // Between whirls the scale is 0, so it is restored, and the spirit brought to the hero, before
    // the effect is detached and played.
    Owner().Scale(1);
    Position(PlayerController::_instance->Position());
    hidefx->Owner().Parent(nullptr);  // It outlasts the spirit.
    hidefx->Play();
    Destroy(hidefx->Owner(), 1);
    playing = false;
    co_await NextFrame();
    Destroy(Owner());
}

void TalvorSpiritManager::OnCreate() {
    _instance = this;
    _duration = kBonusSeconds();
    // Only the seconds are saved; the speed follows from them when the game starts again.
    coolSpeed = _duration > 0 ? kBonusSpeed : 1;
}

void TalvorSpiritManager::OnFirstFrame() {
    InvokeRepeating(&TalvorSpiritManager::CutTime, 1, 1);
}

void TalvorSpiritManager::duration(int seconds) {
    _duration = seconds;
    kBonusSeconds(seconds);
}

void TalvorSpiritManager::AddSpeed(int tim) {
    coolSpeed = std::max(coolSpeed, kBonusSpeed);
    // The sum stops at the largest int instead of overflowing. Listeners first hear of the new
    // seconds at the next CutTime.
    duration(SaturatingAdd(_duration, tim));  // Saved now: under a panel no second of play would save it.
}

// Called once a second, but takes a bonus second only during play, and saves what is left. The
// last one sets the speed back to 1 before listeners are told 0.
void TalvorSpiritManager::CutTime() {
    if (_duration <= 0 || !GameManager::instance->IsPlaying()) return;
    duration(_duration - 1);
    if (_duration == 0) coolSpeed = 1;
    OnDurationChanged(_duration);
}

bool TalvorSpiritManager::CanPlay() const {
    return !cooling && PlayerController::_instance->targetEnemy;
}

void TalvorSpiritManager::ReleaseSkill() {
    cooling = true;
    timer = coolTime;
}

void TalvorSpiritManager::OnLateFrame() {
    if (!cooling || !GameManager::instance->IsPlaying()) return;
    // Stopping at 0 gives listeners a last share of exactly 0 in the frame in which cooling ends.
    // From 60, 15 seconds of play at speed 2 leave 30, a share of 0.5.
    timer = std::max(timer - Clock::Delta() * coolSpeed, 0.0f);
    cooling = timer > 0;
    OnCoolChanged(timer / coolTime);
}

}  // namespace talvor
