/*
 * Runs a blade of the ring as a cycle of states: idle, attack, back, back2Idle and idle again.
 * Init starts a flight, called from outside or by Orbit; a hit or the loss of the target turns it
 * back. Methods change only the status, and the next OnFrame lets ApplyStatus set the collider and
 * sound for it before the state's own step. OnLateFrame keeps the blade's place in the ring moving
 * in every state, for Orbit, Settle and the next launch to use.
 */
#include "combat/weapons/talvor_flier.h"

#include "combat/hero/player_controller.h"
#include "combat/weapons/weapon.h"
#include "core/run/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/render/ribbons.h"
#include "tools/gm_level_panel.h"

namespace talvor {
namespace {

constexpr float kAgility = 2.85f;
constexpr float kDartSpeed = 18, kReturnSpeed = 12;  // Each second.
constexpr float kLunge = 2, kSettleStep = 0.95f;     // Each frame.
constexpr float kLungeDistance = 1.5f;

}  // namespace

ENGINE_COMPONENT(TalvorFlier);

void TalvorFlier::InitBase(Ref<WeaponLight> owner, int id, int max) {
    weapon = owner;
    // Spreads the blades evenly: number 1 of 4 sits a quarter turn from number 0. `max` must not
    // be 0.
    defProg = 2 * kPi / float(max) * float(id);
    lastStatus = TalvorStatus::idle;
    // Gives rotaPos a value before the first Orbit or Init reads it.
    OnLateFrame();
}

void TalvorFlier::Init(float, Vec3, Quat) {
    // A blade still settling may be launched again; it then starts from its place in the ring.
    if (status == TalvorStatus::attack || status == TalvorStatus::back) return;
    model->Active(true);
    movespeed = mtimer = 0;
    minus = 1;
    Position(rotaPos);
    line->Active(true);
    // Without this the trail could draw a streak from the old position to the ring.
    ClearTrails(*line);
    Invoke(&TalvorFlier::Fire, 0.025f);
    target = GameManager::instance->GetRandomEnemy(PlayerController::_instance->Equi_Talvor_Size());
    mcollider->Enabled(false);
    status = TalvorStatus::attack;
}

void TalvorFlier::Fire() {
    CancelInvokes();
    movespeed = kLunge;
    // back() may have made the blade idle during the delay, and then it must stay harmless.
    mcollider->Enabled(status == TalvorStatus::attack);
}

void TalvorFlier::OnLateFrame() {
    const float progress = Clock::Time() * rotatrSpeed + defProg;
    rotaPos =
        PlayerController::_instance->Position() + Vec3(radius * std::cos(progress), 1, radius * std::sin(progress));
}

void TalvorFlier::OnFrame() {
    if (status != lastStatus) ApplyStatus();
    switch (status) {
        case TalvorStatus::idle: return Orbit();
        case TalvorStatus::attack: return Dart();
        case TalvorStatus::back: return FlyBack();
        case TalvorStatus::back2Idle: return Settle();
        case TalvorStatus::none: return;
    }
}

void TalvorFlier::ApplyStatus() {
    lastStatus = status;
    if (status == TalvorStatus::idle) SoundManager::instance()->PlaySound(clip_idle);
    if (status != TalvorStatus::none) mcollider->Enabled(status == TalvorStatus::attack);
}

void TalvorFlier::Orbit() {
    Position(Lerp(Position(), rotaPos, Clock::Delta() * fllowSpeed));
    Owner().EulerAngles({-90, 0, 0});
    const PlayerController& hero = *PlayerController::_instance;
    // In this class only Strike sets attack, so while it is 0 the blade waits for a call of Init
    // from elsewhere.
    if (!hero.isdie && hero.targetEnemy && attack >= 1 && !Held() && GMLevelPanel::autoAttck) Init(0, {}, {});
}

void TalvorFlier::Dart() {
    if (mtimer < 0.01f) {
        mtimer += Clock::Delta();
        return Advance();
    }
    if (!target) {
        status = TalvorStatus::back;
        return;
    }
    const Vec3 aim = target->Position() + kUp;
    if (Distance(Position(), aim) >= kLungeDistance) return HomeOn(aim, kAgility, kDartSpeed);
    Owner().LookAt(aim + kUp);
    // The lunge lasts one frame: its 2 units cover the 1.5 or less that remain. With the target
    // gone, the next frame turns the blade back, whether it has hit or missed.
    target = nullptr;
    Advance();
}

void TalvorFlier::FlyBack() {
    const Vec3 home = PlayerController::_instance->Position() + kUp * 2.0f;
    if (Distance(Position(), home) < 1)
        status = TalvorStatus::back2Idle;
    else
        HomeOn(home, kAgility, kReturnSpeed);
}

void TalvorFlier::Settle() {
    // The limit is more than half of the 0.95 step, so the blade cannot hop to and fro over a
    // still place: from 1 unit away it lands 0.05 from it and is caught.
    if (Distance(Position(), rotaPos) < 0.5f) {
        status = TalvorStatus::idle;
        line->Active(false);
        Position(rotaPos);
    }
    Owner().LookAt(rotaPos);
    Owner().Translate(kForward * kSettleStep);
}

void TalvorFlier::Strike(Object& enemy, ITakeDamage& td) {
    if (PlayerController::_instance->isdie) return;
    // Read from the weapon at each hit, so a change in its attack counts from the next one.
    attack = ToInt(weapon->GetAttack());
    BladeHit(td, GetAttack(td));
    ShowHit(enemy, 2);
    SoundManager::instance()->HitLight();
    status = TalvorStatus::back;
}

}  // namespace talvor
