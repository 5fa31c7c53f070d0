#pragma once

#include "core/prelude.h"

namespace talvor {

/// Beside an animator: passes the attack events of its clips on to whoever listens.
class AnimatorEvent : public Behaviour {
public:
    Event<> OnAttacked;
    Event<int> OnAttackedInt;

    void AttackPoint() { OnAttacked(); }
    void AttackPointInt(int index) { OnAttackedInt(index); }
    /// Of the clips in a blend, only the dominant one is heard.
    void BlendTreeEvent(int index);

private:
    void OnMessage(Message& message) override;
};

}  // namespace talvor
