/*
 * Scans for living enemies at an interval and picks targets from the stored list. Between scans
 * the list may still hold enemies that have died or gone, so a caller has to check what it gets.
 */
#include "world/pets/radar.h"

#include <algorithm>

#include "combat/enemy/enemy.h"
#include "combat/hero/player_message.h"
#include "engine/physics/physics.h"

namespace talvor {

ENGINE_COMPONENT(Radar);

void Radar::OnStep() {
    timer += Clock::Delta();
    if (timer <= checkInterval) return;
    timer = 0;
    neighbors.clear();
    const float radius = isplayer ? PlayerMessage::Attack_Distance() : detectRadius;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), radius, LayerBit(layerChecked)))
        if (const Ref<Enemy> enemy = collider->Get<Enemy>(); enemy && !enemy->isDie)
            neighbors.emplace_back(enemy->Owner());
}

Ref<Object> Radar::GetEnemy(Vec3 pos) {
    // Destroyed enemies must go before the sort, which reads the position of each entry.
    std::erase(neighbors, nullptr);
    std::ranges::sort(neighbors, {}, [pos](Ref<Object> enemy) { return Distance(enemy->Position(), pos); });
    return GetRandom(1);
}

Ref<Object> Radar::GetRandom(int size) const {
    if (neighbors.empty()) return {};
    // With a `size` of 5 and at least five neighbours, three draws in ten give the nearest
    // outright and the rest pick evenly, so it comes up 0.3 + 0.7 / 5 = 0.44 of the time.
    if (size <= 2 || Random::Range(0, 10) <= 2) return neighbors.front();
    return neighbors.at(Random::Range(0, std::min(size, int(neighbors.size()))));
}

}  // namespace talvor
