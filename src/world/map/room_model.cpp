/*
 * Brings a room's enemies out and takes them away by the hero's distance, and passes payments and
 * unlocking on to its bridges. Near is the one place that changes `isNear`, and it starts or stops
 * the spawning with it.
 */
#include "world/map/room_model.h"

#include "combat/hero/player_controller.h"
#include "combat/spawning/enemy_manager.h"
#include "combat/spawning/enemy_spwaner.h"
#include "core/save/set_info.h"
#include "engine/text/world_text.h"
#include "world/map/door.h"

namespace talvor {
namespace {

// Distances from the room's centre to the hero.
constexpr float kNearAtStart = 70, kComesNear = 35, kGoesFar = 45;
constexpr float kSpawnGap = 0.1f;

}  // namespace

ENGINE_COMPONENT(RoomModel);

void RoomModel::Init() {
    const RoomData& roomData = EnemyManager::_instance->unlockMsg().at(newID);
    for (const auto& door : doors) door->Init(Position(), roomData, this);
    Near(HeroDistance() <= kNearAtStart);
}

void RoomModel::UpdateCoin() {
    // Bridges compare this with the id in their saved entry, so the two must be equal; `newID` is
    // only an index.
    for (const auto& door : doors) door->UpdateCoin(id);
}

void RoomModel::Unlock() {
    for (const auto& door : doors) door->Unlock(id);
}

void RoomModel::OnFirstFrame() {
    if (text) text->Value(std::to_string(id));
}

void RoomModel::OnStep() {
    // Between 35 and 45 the state stays as it is, so a hero wandering at 40 doesn't make the
    // enemies come and go.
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
    // Stopped first, so a repeated call starts over instead of running twice.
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
    // Otherwise the points still waiting would spawn after the clearing.
    StopRoutine(&RoomModel::SpwanFunc);
    for (Ref<Object> point : enemyPos)
        if (auto spawner = point ? point->Get<EnemySpwaner>() : nullptr) spawner->DestoryEnemy();
}

}  // namespace talvor
