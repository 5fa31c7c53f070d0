/*
 * Heals the hero while he stands in the ring, with `relife` linking the contact callbacks to the
 * ReLife routine. Entering sets it and starts the loop; leaving clears it, and the loop ends at
 * its next look.
 */
#include "world/hub/home_re_hp.h"

#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace talvor {
namespace {

constexpr float kHealedShare = 0.3f;
const Vec3 kFullScale{15, 15, 1};

}  // namespace

ENGINE_COMPONENT(HomeReHp);

void HomeReHp::OnEnable() {
    relife = false;  // Switched off under the hero, it never saw him leave.
    Owner().Scale(0);
    TweenScale(Owner(), kFullScale, 0.6f);
}

void HomeReHp::OnContactEnter(Collider& other) {
    if (relife || !other.Owner().HasTag("Player")) return;
    relife = true;
    // After a quick step out and in, the old loop may still be in its pause. Left running, it
    // would heal alongside the new one.
    StopRoutine(&HomeReHp::ReLife);
    StartRoutine(&HomeReHp::ReLife);
}

void HomeReHp::OnContactLeave(Collider& other) {
    if (other.Owner().HasTag("Player")) relife = false;
}

Routine HomeReHp::ReLife() {
    while (relife) {
        // With a maximum of 200, each step gives 60.
        PlayerController::_instance->AddHP(ToInt(float(PlayerMessage::HP_Max()) * kHealedShare));
        co_await Seconds(1);
    }
}

}  // namespace talvor
