/*
 * Shows hits as numbers and keeps no health, so nothing wears it down; touching it costs the hero
 * 200.
 */
#include "world/map/wooden.h"

#include "combat/hero/player_controller.h"
#include "core/bars/bar_manager.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"

namespace talvor {
namespace {

constexpr int kTouchDamage = 200;

}  // namespace

ENGINE_COMPONENT(Wooden);

void Wooden::TakeDamage(int hit, bool crit) {
    // A critical hit shows double, 150 as 300, and stops at the int limit instead of overflowing.
    if (crit)
        BarManager::_instance->ShowHurtCrit(Position(), SaturatingAdd(hit, hit), 0);
    else
        BarManager::_instance->ShowHurt(Position(), hit, 0);
}

void Wooden::SecKill() {
    BarManager::_instance->ShowPlayerHurt(Owner(), "Seckill");
}

void Wooden::OnContactEnter(Collider& other) {
    // Any name containing "Player" counts.
    if (other.Owner().Name().find("Player") != std::string::npos)
        PlayerController::_instance->BulletDamage(kTouchDamage);
}

}  // namespace talvor
