#pragma once

#include <map>

#include "combat/spawning/enemy_drop_msg.h"
#include "combat/spawning/enemy_tables.h"
#include "core/prelude.h"
#include "engine/assets/text_asset.h"

namespace talvor {

class MapManager;
class RoomModel;
struct RoomData;

/// Holds the enemy and room tables, and builds the spawn points of the map's rooms from them. It lives on the map.
class EnemyManager : public Behaviour {
public:
    static inline Ref<EnemyManager> _instance;

    /// Loads the tables and the bridges' progress, and builds one room a frame, home last.
    void Init();
    /// The table's own record, or null. The table outlasts the map, for the sky islands take their bosses from it.
    static EnemyMessage* GetEnemyByID(int id);
    /// The coins paid towards each room, by room id.
    std::vector<RoomData>& unlockMsg() const;

    /// The chances of each quality of equipment, by room. Like the enemy table, they outlast the map.
    static inline EnemyDropMsg dropmsg;

    Asset<TextAsset> Enemies, RoomMessage, unlockData, dropData;
    Ref<MapManager> map;
    FIELDS(Enemies, RoomMessage, unlockData, dropData, map);

    Rooms rooms;

private:
    void OnCreate() override { _instance = this; }
    Routine StartCreat();

    static inline std::map<int, EnemyMessage> enemyData;
    RUN_STATICS(enemyData, dropmsg);
};

}  // namespace talvor
