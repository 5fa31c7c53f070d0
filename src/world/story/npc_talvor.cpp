/*
 * Shows the girl and her barrier, or the blades, according to a saved flag. The death of the
 * matching guard sets that flag and plays the scene in which one turns into the other. Touching
 * the freed blades grants flight and removes the whole object; a hero who can fly already never
 * meets it.
 */
#include "world/story/npc_talvor.h"

#include "combat/hero/player_controller.h"
#include "combat/loot/drop_manager.h"
#include "core/save/set_info.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "world/hub/npc_manager.h"
#include "world/story/stage.h"

namespace talvor {
namespace {

constexpr int kDialog = 1;
const Vec3 kBrokenBarrier{0, 26, 0};

}  // namespace

ENGINE_COMPONENT(NPCTalvor);

std::string NPCTalvor::UnlockKey() const {
    return fmt::format("{}exp{}", SetInfo::SaveKeyTitle, bossID);
}

bool NPCTalvor::Freed() const {
    return platform::SavedAt<bool>(UnlockKey())();
}

void NPCTalvor::OnFirstFrame() {
    if (SetInfo::CanFlying()) return Destroy(Owner());
    const bool freed = Freed();
    girl->Active(!freed);
    mcollider->Active(!freed);
    talvor->Active(freed);
    if (freed)
        talvor->Scale(1);
    else
        DropManager::EnemyDieAction.Add(this, &NPCTalvor::OnEnemyDie);
    // Run again after the lines above, as it hides the girl and the barrier until the first run is
    // finished.
    OnEnable();
}

void NPCTalvor::OnEnable() {
    if (Freed()) return;
    const bool firstRunFinished = NPCManager::GetNpcStatus(NPCType::Skill_All);
    girl->Active(firstRunFinished);
    mcollider->Active(firstRunFinished);
}

void NPCTalvor::OnEnemyDie(int dropID) {
    if (dropID != bossID) return;
    StartRoutine(&NPCTalvor::UnlockAnim);
    // Saved now and not after the scene, so that a scene cut short still leaves her freed.
    platform::SavedAt<bool>{UnlockKey()}(true);
    DropManager::EnemyDieAction.RemoveAll(this);
}

Routine NPCTalvor::UnlockAnim() {
    co_await stage::TakeStage();
    stage::CameraOn(Owner());
    co_await Seconds(1);
    talking_ = true;
    stage::Talk(kDialog, Owner(), this, [this] { talking_ = false; });
    TweenScale(mcollider, kBrokenBarrier, 1);
    co_await Until([this] { return !talking_; });

    // The end of the dialogue resumes play right after its handler, so play must be held again for
    // the change.
    stage::HoldPlay();
    co_await Seconds(1);
    particleUnlock->Play();
    talvor->Active(true);
    for (float t = 0; t < 1;) {
        t += Clock::Delta();
        // She shrinks twice as fast as the blades grow: at t 0.25 she is at 0.5 and they at 0.25,
        // and from t 0.5 on she is gone.
        girl->Scale(1 - Clamp01(2 * t));
        talvor->Scale(Clamp01(t));
        co_await NextFrame();
    }
    girl->Active(false);
    co_await Seconds(1);
    stage::CameraOn(stage::Hero());
    stage::ResumePlay();
}

void NPCTalvor::OnContactEnter(Collider& other) {
    if (!other.Owner().HasTag("Player") || SetInfo::CanFlying() || !Freed()) return;
    // Set first, so a second touch in the two seconds before the object goes is turned away above.
    SetInfo::CanFlying(true);
    talvor->Active(false);
    PlayerController::_instance->Fly(true);
    getFx->Play();
    Destroy(Owner(), 2);
}

}  // namespace talvor
