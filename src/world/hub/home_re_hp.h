#pragma once

#include "core/prelude.h"

namespace talvor {

/// The healing ring at home. It heals the hero as he steps in, and every second while he stays.
class HomeReHp : public Behaviour {
public:
    void OnContactEnter(Collider& other) override;
    void OnContactLeave(Collider& other) override;

private:
    void OnEnable() override;
    Routine ReLife();

    bool relife = false;
};

}  // namespace talvor
