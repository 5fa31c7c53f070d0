#pragma once

#include "combat/enemy/enemy.h"

namespace talvor {

/// An authoring aid that stands beside an `Enemy` and keeps a copy of its settings. The game never reads it.
class PrefabData : public Behaviour {
public:
    /// Takes the copy.
    void Reset();

    Ref<Animator> animator;
    Asset<Template> diePrefab;
    Asset<Sound> clip_die, clip_attack_Far, clip_attack_Near;
    float barPoint = 0;
    Ref<Debuff> Ice, Poison;
};

}  // namespace talvor
