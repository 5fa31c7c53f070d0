/*
 * Copies settings one way, from the `Enemy` that must stand on the same object, each time `Reset`
 * is called.
 */
#include "combat/enemy/prefab_data.h"

namespace talvor {

ENGINE_COMPONENT(PrefabData);

void PrefabData::Reset() {
    const Enemy& enemy = *Get<Enemy>();
    animator = enemy.animator;
    diePrefab = enemy.diePrefab;
    clip_die = enemy.clip_die;
    clip_attack_Far = enemy.clip_attack_Far;
    clip_attack_Near = enemy.clip_attack_Near;
    barPoint = enemy.barPoint;
    Ice = enemy.Ice;
    Poison = enemy.Poison;
}

}  // namespace talvor
