/*
 * Pulls emitted particles towards a target with growing speed and kills them on arrival. `Play`
 * emits them and schedules `setActive`; until that call, `OnFrame` leaves them where they are.
 * Once none is left, the effect switches itself off and waits for the next `Play`.
 */
#include "core/effects/particle_target_move.h"

#include "engine/render/particles.h"
#include "engine/scene/input.h"

namespace talvor {
namespace {

constexpr int kParticlesByKey = 10;
constexpr float kExtraDelay = 0.01f;

}  // namespace

ENGINE_COMPONENT(ParticleTargetMove);

void ParticleTargetMove::OnCreate() {
    par = Get<Particles>();
    originEmissionRate = oncePar ? float(par->burst) : par->rate;
}

void ParticleTargetMove::Play(Vec3 point, int emit_count) {
    wPos = point;
    Invoke(&ParticleTargetMove::setActive, delayTime + kExtraDelay);
    if (oncePar) {
        par->burst = int(originEmissionRate);
    } else {
        par->rate = originEmissionRate;
    }
    speedAdd = 0;
    isActive = false;
    par->Stop();
    par->Emit(emit_count);
}

void ParticleTargetMove::OnFrame() {
    if (Input::KeyPressed("e")) Play(target->Position(), kParticlesByKey);
    if (!isActive || !par) return;

    const int arrCount = par->Count();
    if (arrCount == 0) {
        isActive = false;
        speedAdd = 0;
        par->Stop();
        return;
    }
    // With the default fields, a second after activation the speed is about 0.1 + 2 = 2.1.
    speedAdd += Clock::RealDelta() * speedAddDelta;
    const float step = (speed + speedAdd) * Clock::RealDelta();
    const Vec3 goal = target->Position();
    for (int i = 0; i < arrCount; ++i) {
        const Vec3 position = par->PositionOf(i);
        par->Place(i, MoveTowards(position, goal, step));
        // `position` was read before the move, so this catches a particle whose last step reached
        // the goal.
        if (Distance(position, goal) <= step) {
            par->Kill(i);
            par->rate = 0;
        }
    }
}

}  // namespace talvor
