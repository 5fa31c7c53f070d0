/*
 * Reads the tables of drops, enemies and rooms, and turns each room entry into spawn points on the
 * map. `Init` fills the static enemy table before it starts the routine, because `BuildRoom` looks
 * up each monster there and throws on an unknown id. The routine waits a frame after each room and
 * ends with room 0, which has no entry in the table.
 */
#include "combat/spawning/enemy_manager.h"

#include "combat/spawning/enemy_spwaner.h"
#include "core/save/set_info.h"
#include "core/util/mlog.h"
#include "world/map/map_manager.h"
#include "world/map/room_model.h"

namespace talvor {
namespace {

constexpr int kRoomsOpenAtFirst = 2;

int RespawnSeconds(const RoomMessage& room, EnemyType rank) {
    return ToInt(rank == EnemyType::boss    ? room.relife_boss
                 : rank == EnemyType::elite ? room.relife_elite
                                            : room.relife_def);
}

void BuildRoom(RoomModel& room, const RoomMessage& entry) {
    room.unlockLevel = entry.unlock_Level;
    room.roomPosition = entry.room_Pos;
    room.enemyPos.clear();
    for (const MonsterPoints& point : entry.points) {
        EnemyMessage* record = EnemyManager::GetEnemyByID(point.monsterID);
        if (!record) throw Fault(fmt::format("room {} names the unknown enemy {}", entry.room_ID, point.monsterID));
        // Writes to the shared record, which therefore keeps the level and rank of the last point
        // built from it. The spawner takes its own copy in `Init`, before another point can change
        // them.
        record->enemyLevel = point.monsterLevel;
        record->enemyType = point.monsterType;

        const Ref<Object> object = Spawn("Enemy/Room/spwan_0", room.Owner());
        object->Name(fmt::format("Spwaner_{}", room.enemyPos.size()));
        object->LocalPosition(point.spwanPosition);
        room.enemyPos.push_back(object);

        EnemySpwaner& spawner = *object->Get<EnemySpwaner>();
        // These flags and the object's position must be set before `Init`, which works out the
        // drops and the starting place from them.
        spawner.dropGem = spawner.dropStone = false;
        spawner.dropCoin = point.dropCoin;
        spawner.roomLevel = entry.unlock_Level;
        spawner.roompos = entry.room_Pos;
        spawner.reLifeTimer = RespawnSeconds(entry, point.monsterType);
        spawner.Init(*record, entry.room_ID, 0);
    }
    room.Init();
}

}  // namespace

ENGINE_COMPONENT(EnemyManager);

void EnemyManager::Init() {
    const auto open = std::ranges::count_if(unlockMsg(), [](const RoomData& room) { return room.isunlocked(); });
    // With five rooms open this passes 3; with two or fewer nothing is set.
    if (open > kRoomsOpenAtFirst) SetInfo::NewRoomID(int(open) - kRoomsOpenAtFirst);

    dropmsg = dropData->Parse<EnemyDropMsg>();
    enemyData.clear();
    for (const EnemyMessage& record : Enemies->Parse<EnemyMsgs>().enemies) enemyData[record.enemyID] = record;
    StartRoutine(&EnemyManager::StartCreat);
}

EnemyMessage* EnemyManager::GetEnemyByID(int id) {
    const auto found = enemyData.find(id);
    return found == enemyData.end() ? nullptr : &found->second;
}

std::vector<RoomData>& EnemyManager::unlockMsg() const {
    return SetInfo::GetRoom(unlockData->text);
}

Routine EnemyManager::StartCreat() {
    rooms = RoomMessage->Parse<Rooms>();
    MLog::Log(fmt::format("读取配置{}=={}", rooms.roomMessages.size(), map->rooms.size()));
    for (size_t i = 0; i < rooms.roomMessages.size(); ++i) {
        // Entry 0 belongs to map room 1, so the map needs at least one room more than the table
        // has entries.
        BuildRoom(*map->rooms.at(i + 1), rooms.roomMessages[i]);
        co_await NextFrame();
    }
    map->rooms.at(0)->Init();
}

}  // namespace talvor
