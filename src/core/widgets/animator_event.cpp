/*
 * Receives clip events as messages by name and raises them again as typed events.
 */
#include "core/widgets/animator_event.h"

#include "engine/anim/animator.h"

namespace talvor {

ENGINE_COMPONENT(AnimatorEvent);

void AnimatorEvent::BlendTreeEvent(int index) {
    // More than half can belong to just one clip of a blend; outside a blend the weight is 1 and
    // passes.
    if (Owner().GetInChildren<Animator>()->EventWeight() > 0.5f) OnAttackedInt(index);
}

void AnimatorEvent::OnMessage(Message& message) {
    message.Handle("AttackPoint", this, &AnimatorEvent::AttackPoint);
    message.Handle("AttackPointInt", this, &AnimatorEvent::AttackPointInt);
    message.Handle("BlendTreeEvent", this, &AnimatorEvent::BlendTreeEvent);
}

}  // namespace talvor
