#pragma once

#include "combat/enemy/enemy.h"
#include "combat/hero/player_controller.h"
#include "combat/spawning/enemy_manager.h"
#include "combat/spawning/enemy_spwaner.h"
#include "tests/support/game_test.h"
#include "tools/gm_level_panel.h"
#include "world/map/map_manager.h"

namespace talvor {

/// A game in which the hero stands in the middle of room 1, emptied of its enemies, and does not strike back.
class ArenaTest : public GameTest {
protected:
    static PlayerController& Hero() { return *PlayerController::_instance; }
    static RoomModel& Room(int id) { return *MapManager::instance->rooms.at(id); }
    static Vec3 Centre() { return Room(1).Position(); }

    void EnterArena() {
        StartPlaying();
        GMLevelPanel::autoAttck = false;
        Drive().Place(Centre());
        Wait(0.1f);
        Room(1).DestoryEnemy();
        Wait(0.1f);
    }

    /// A spawn point with a living enemy of the table, that far north of the middle.
    static Ref<EnemySpwaner> Stage(int id, float north, EnemyType rank = EnemyType::def, int level = 1) {
        EnemyMessage record = *EnemyManager::GetEnemyByID(id);
        record.enemyType = rank;
        record.enemyLevel = level;
        const auto point =
            Spawn(Load<Template>("Enemy/Room/spwan_0"), Centre() + kForward * north)->Get<EnemySpwaner>();
        point->dropCoin = true;
        point->roompos = Centre();
        point->reLifeTimer = 10;
        point->Init(record, 1, 0);
        point->SpwanEnemy();
        return point;
    }

    /// Holds the stick that way.
    void Walk(Vec2 direction, float seconds) {
        const Vec2 thumb{360, 300};
        Drive().Drag(thumb, thumb + Normalized(direction) * 120.0f, seconds);
    }
};

}  // namespace talvor
