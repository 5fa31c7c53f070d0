/*
 * Switches the rider between standing and riding on blades, and moves the object up and down while
 * he rides. MoveByTalvor sets fly, cancels the running routine and then picks a timed or an
 * immediate path; OnLateFrame and OnEnable act on that same flag.
 */
#include "combat/hero/move_up_down.h"

#include "combat/skills/blade_spirit.h"
#include "core/save/set_info.h"
#include "engine/anim/animator.h"
#include "engine/render/ribbons.h"

namespace talvor {
namespace {

constexpr float kRidingLift = 0.1f;
constexpr float kSpiritSeconds = 1;  // That it takes to gather into the blades, or to leave them.

}  // namespace

ENGINE_COMPONENT(MoveUpDown);

void MoveUpDown::OnEnable() {
    if (fly) ShowBlades(true);
}

void MoveUpDown::OnLateFrame() {
    // With add 1 and minus 0.5 the object moves between 0.1 and 0.6 above start.
    if (fly) Owner().LocalPosition(start + kUp * (kRidingLift + minus * PingPong(Clock::Time(), add)));
}

void MoveUpDown::MoveByTalvor(bool ride, bool /*show*/) {
    fly = ride;
    StopRoutines();  // A change of mind overtakes the take-off or landing that is under way.
    if (model) model->SetBool("Ride", fly);
    if (buildRound && Owner().ActiveInScene()) {
        StartRoutine(fly ? &MoveUpDown::StartFly : &MoveUpDown::EndFly);
    } else if (!fly) {
        Dismount();
        trail->Active(false);
    } else if (buildRound) {
        // Here the object is inactive, so no routine starts; OnEnable shows the blades later
        // because fly is already set.
        DismissSpirit();
    } else if (!talvor->Active()) {
        Hop();
        ShowBlades(true);
    }
}

Routine MoveUpDown::StartFly() {
    if (!talvor || talvor->Active()) co_return;
    Hop();
    if (flyTalvor) {
        flyTalvor->Hide(talvor);
        co_await Seconds(kSpiritSeconds);
    }
    ShowBlades(true);
}

Routine MoveUpDown::EndFly() {
    Dismount();
    if (!SetInfo::CanFlying()) co_return;
    // The earlier spirit goes first, because the next line overwrites the reference to it.
    DismissSpirit();
    flyTalvor = Spawn(Load<Template>("other/Round"), Position())->Get<TalvorRound>();
    flyTalvor->Show();
    co_await Seconds(kSpiritSeconds);
    trail->Active(false);
}

void MoveUpDown::Hop() {
    if (model) model->Play("Skill03");
}

void MoveUpDown::ShowBlades(bool show) {
    talvor->Active(show);
    if (show) trail->Active(true);
    if (model) model->SetBool("Ride", show);
}

void MoveUpDown::Dismount() {
    // Undoes the bobbing, which stops at whatever height it had reached.
    Owner().LocalPosition(start);
    Hop();
    Log("结束飞行");
    ShowBlades(false);
}

void MoveUpDown::DismissSpirit() {
    if (flyTalvor) Destroy(flyTalvor->Owner());
}

void MoveUpDown::ShowRound(bool show) {
    if (flyTalvor) flyTalvor->Owner().Active(show);
}

void MoveUpDown::ClearTrail() {
    ClearTrails(*trail);
}

}  // namespace talvor
