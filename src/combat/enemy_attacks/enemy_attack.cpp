/*
 * Shared ground for the enemy weapons: they take projectiles from the pool under the template's
 * name, and a count per name tells when the pool can let them go.
 */
#include "combat/enemy_attacks/enemy_attack.h"

#include "combat/hero/player_controller.h"
#include "core/pool/game_object_pool.h"

namespace talvor {

ENGINE_COMPONENT(EnemyAttack);

Ref<Object> EnemyAttack::TakeProjectile(Asset<Template> from, Vec3 position, Quat rotation) {
    return GameObjectPool::instance->CreateObject(from->Name(), from, position, rotation);
}

void EnemyAttack::Throws(Asset<Template> projectile) {
    // The new projectile is counted before the old one is released. A weapon given the same
    // template twice goes from 1 to 2 and back to 1, so the pool is not cleared.
    if (projectile) ++throwers_[projectile->Name()];
    const Asset<Template> last = std::exchange(thrown_, projectile);
    if (!last) return;
    const auto found = throwers_.find(last->Name());
    if (found == throwers_.end() || --found->second > 0) return;
    throwers_.erase(found);
    if (GameObjectPool::instance) GameObjectPool::instance->Clear(last->Name());
}

void Replay(Ref<Object> effect) {
    if (!effect) return;
    effect->Active(false);
    effect->Active(true);
}

bool HeroWithin(float range, Vec3 point) {
    return PlayerController::_instance && Distance(PlayerController::_instance->Position(), point) <= range;
}

Vec3 HeroPositionOr(Vec3 otherwise) {
    return PlayerController::_instance ? PlayerController::_instance->Position() : otherwise;
}

}  // namespace talvor
