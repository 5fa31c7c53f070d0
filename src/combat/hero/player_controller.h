#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace talvor {

/// The hero.
class PlayerController : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerController> _instance;

    int64_t curryHp = 0;
    int64_t maxHP = 0;

    /// The free coin balance. Coins that the hero earns are credited through it.
    int64_t Coin_Count() const;
    void Coin_Count(int64_t value);
    engine::Event<int64_t> OnCoinChanged;

protected:
    void OnCreate() override;
};

}  // namespace talvor
