#include "combat/hero/player_controller.h"

#include "core/save/set_info.h"

namespace talvor {

ENGINE_COMPONENT(PlayerController);

void PlayerController::OnCreate() {
    _instance = this;
}

int64_t PlayerController::Coin_Count() const {
    return SetInfo::Coin_Free();
}

void PlayerController::Coin_Count(int64_t value) {
    SetInfo::Coin_Free(value);
    OnCoinChanged(value);
}

}  // namespace talvor
