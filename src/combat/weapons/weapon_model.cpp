/*
 * Switches a weapon model between floating by the hero and being thrown, with fllow as the switch:
 * while it is set, OnFrame moves the owner, and while it is clear, OnLateFrame pins the model to
 * the hand, if there is one. InitWeight must run first, since it sets the target and the rest
 * pose.
 */
#include "combat/weapons/weapon_model.h"

#include "combat/hero/player_controller.h"
#include "engine/anim/animator.h"
#include "engine/tween/tween.h"

namespace talvor {
namespace {

constexpr float kSwingScale = 1.3f, kSwingSeconds = 0.3f;
constexpr float kVanishSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(WeaponModel);

void WeaponModel::InitWeight(Asset<Model> blade, Asset<Material> material, Ref<Object> hand) {
    for (const Ref<MeshRenderer>& mesh : {model, model2}) {
        if (!mesh) continue;
        mesh->model = blade;
        mesh->material = material;
    }
    restPosition_ = model->Owner().LocalPosition();
    restRotation_ = model->Owner().LocalRotation();
    root = hand;
    target = PlayerController::_instance->animator->Owner();
    Position(target->Position());
    fllow = true;
    // No event has this index, so the first throw is not taken for a repeat.
    last = -1;
}

void WeaponModel::OnFrame() {
    if (!fllow) return;
    const Vec3 place =
        target->Position() + target->Forward() * distance + kUp * PingPong(Clock::Time(), dropDownRange) + offsetHeight;
    // Covers a share of the remaining gap: at speed 5, a frame of 0.02 seconds closes a tenth of
    // it.
    Position(Lerp(Position(), place, Clock::Delta() * fllowSpeed));
    Owner().Rotation(target->Rotation());
}

void WeaponModel::OnLateFrame() {
    if (fllow || !root) return;
    model->Position(root->Position());
    model->Owner().Rotation(root->Rotation());
}

void WeaponModel::Attack(int index) {
    if (std::exchange(last, index) == index) return;
    // A tween left from the previous event would work against the scale set below.
    KillTweens(Owner());
    const bool thrown = index <= 0;
    if (mtype != WeaponType::Weight) {
        fllow = !thrown;
        TweenScale(Owner(), thrown ? 0.0f : 1.0f, kVanishSeconds);
    } else if (thrown) {
        fllow = false;
        Owner().Scale(kSwingScale);
    } else {
        // The model stays in the hand until it has shrunk back, and only then floats again.
        TweenScale(Owner(), 1.0f, kSwingSeconds).Then([this] { LeaveHand(); });
    }
}

void WeaponModel::LeaveHand() {
    fllow = true;
    // Read before the local pose is reset, or the shift below would be zero. If the model was held
    // at x 3 and the reset puts it at 1, the owner moves by 2 and the model shows at 3 again.
    const Vec3 held = model->Position();
    model->Owner().LocalPosition(restPosition_);
    model->Owner().LocalRotation(restRotation_);
    Position(Position() + held - model->Position());  // It drifts back from where he let go of it.
}

}  // namespace talvor
