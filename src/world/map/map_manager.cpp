#include "world/map/map_manager.h"

#include "combat/hero/player_controller.h"
#include "combat/spawning/enemy_manager.h"

namespace talvor {
namespace {

constexpr float kGroundDis = 120, kDoorDis = 80;

}  // namespace

ENGINE_COMPONENT(MapManager);

void MapManager::InitMap() {
    if (!instance) {
        Spawn("other/Map");
        EnemyManager::_instance->Init();
    }
    for (const char* name : {"Boss_princess", "princess"}) Destroy(FindObject(name));
}

void MapManager::OnCreate() {
    instance = this;
}

void MapManager::OnStep() {
    if (Clock::Frame() % updateFarm_ != 0) return;
    const Vec3 hero = PlayerController::_instance->Position();
    for (const auto& room : rooms) room->Owner().Active(glm::distance(room->Position(), hero) < kGroundDis);
    for (const auto& bridge : Bridges) bridge->Active(glm::distance(bridge->Position(), hero) < kDoorDis);
}

}  // namespace talvor
