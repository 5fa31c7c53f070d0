#include "world/map/room_model.h"

#include "combat/hero/player_controller.h"
#include "combat/spawning/enemy_spwaner.h"

namespace talvor {
namespace {

// Distances from the room's centre to the hero.
constexpr float kNearAtStart = 70, kComesNear = 35, kGoesFar = 45;
constexpr float kSpawnGap = 0.1f;

}  // namespace

ENGINE_COMPONENT(RoomModel);

void RoomModel::Init() {
    Near(HeroDistance() <= kNearAtStart);
}

void RoomModel::OnStep() {
    if (isNear ? HeroDistance() > kGoesFar : HeroDistance() < kComesNear) Near(!isNear);
}

void RoomModel::OnDisable() {
    Near(false);
}

void RoomModel::Near(bool near) {
    isNear = near;
    near ? SpwanEnemy() : DestoryEnemy();
}

float RoomModel::HeroDistance() const {
    return glm::distance(Position(), PlayerController::_instance->Position());
}

void RoomModel::SpwanEnemy() {
    StopRoutine(&RoomModel::SpwanFunc);
    StartRoutine(&RoomModel::SpwanFunc);
}

Routine RoomModel::SpwanFunc() {
    for (size_t i = 0; i < enemyPos.size(); ++i) {
        if (auto spawner = enemyPos[i]->Get<EnemySpwaner>()) spawner->SpwanEnemy();
        co_await Seconds(kSpawnGap);
    }
}

void RoomModel::DestoryEnemy() {
    StopRoutine(&RoomModel::SpwanFunc);
    for (Ref<Object> point : enemyPos)
        if (auto spawner = point ? point->Get<EnemySpwaner>() : nullptr) spawner->DestoryEnemy();
}

}  // namespace talvor
