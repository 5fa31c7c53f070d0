/*
 * Exports balance figures as CSV sheets and makes bulk changes to the enemy and room tables. Each
 * export gathers its rows in a string and writes them in one go at the end, so an exception on the
 * way leaves the file as it was. The fixers likewise change a table in memory and write it last.
 * AddRoomConfig and FixRoomConfig share the draft file: the first writes it, the second reads it,
 * corrects it and writes it back. SaveLevel2CSV and AddRoomConfig also replace the room table that
 * the EnemyManager holds.
 */
#include "tools/design/balance_tools.h"

#include "combat/spawning/enemy_manager.h"
#include "combat/spawning/monster_info.h"
#include "engine/core/numbers.h"
#include "items/store/equipment_manager.h"
#include "tools/table_file.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

constexpr TableFile kRoomDraft{platform::Folder::Data, "/RoomMessage 1.txt"};
constexpr int kTopLevel = 99, kLastItem = 60603;
// Indexed by sheet row, with the room's index in the table as value: row 2 shows room 16.
constexpr std::array kExportOrder{0,  1,  16, 6,  2,  7,  8,  5,  14, 15, 13, 12, 4,  9,  10, 3, 11,
                                  17, 32, 24, 20, 22, 23, 21, 25, 29, 30, 27, 19, 28, 31, 18, 26};
constexpr int kCopyIdShift = 16, kCopyLevelShift = 25;

/// UTF-8 with a byte-order mark, by which spreadsheets know it.
void WriteCsv(const char* name, std::string_view header, std::string_view rows) {
    TableFile{platform::Folder::Data, name}.WriteText(fmt::format("\xEF\xBB\xBF{}\n{}", header, rows));
}

// Two ordinary monsters of level 5, one of level 6 and a boss of level 8 in row 0 give
// "0,4,8,,5,2,6,1,". The total counts bosses and elites too, and if there are several of a rank,
// the last one's level is shown.
std::string RoomRow(int row, const RoomMessage& room) {
    int boss = 0, elite = 0;
    std::vector<std::pair<int, int>> counts;  // Level and count, by first appearance.
    for (const MonsterPoints& point : room.points) {
        if (point.monsterType == EnemyType::boss) boss = point.monsterLevel;
        if (point.monsterType == EnemyType::elite) elite = point.monsterLevel;
        if (point.monsterType != EnemyType::def) continue;
        const auto count = std::ranges::find(counts, point.monsterLevel, &std::pair<int, int>::first);
        if (count == counts.end())
            counts.emplace_back(point.monsterLevel, 1);
        else
            ++count->second;
    }
    const auto shown = [](int level) { return level > 0 ? std::to_string(level) : ""; };
    std::string text = fmt::format("{},{},{},{},", row, room.points.size(), shown(boss), shown(elite));
    for (const auto& [level, count] : counts) text += fmt::format("{},{},", level, count);
    return text + '\n';
}

}  // namespace

ENGINE_COMPONENT(BalanceTools);

void BalanceTools::SaveNumber2CSV() {
    Monster &normal = MonsterInfo::ForEnemy(false), &boss = MonsterInfo::ForEnemy(true);
    std::string rows;
    for (int level = 1; level <= kTopLevel; ++level) {
        normal.Level(level);
        boss.Level(level);
        // Level 3 needs 2 * 2^4 + 100 = 132. The power passes through float, which rounds above
        // 2^24: at level 66, 65^4 = 17850625 becomes 17850624.
        const int64_t toNextLevel = ToInt64(float(std::pow(level - 1, 4))) * 2 + 100;
        rows += fmt::format("{0},{1},{2},{3},{4},{5},{6},{7}", level, toNextLevel, normal.Exp, normal.Hp, normal.Attack,
                            boss.Exp, boss.Hp, boss.Attack) +
                '\n';
    }
    WriteCsv("/数值.csv", "等级,角色升级经验,怪物经验,怪物血量,怪物攻击,Boss经验,Boss血量,Boss攻击", rows);
}

void BalanceTools::SaveLevel2CSV() {
    EnemyManager& manager = *Get<EnemyManager>();
    // Parsed afresh, so the sheet shows the table asset and not changes made to manager.rooms in
    // memory. The reference below points into this new table.
    manager.rooms = manager.RoomMessage->Parse<Rooms>();
    const std::vector<RoomMessage>& rooms = manager.rooms.roomMessages;
    std::string rows;
    for (int row = 0; row < std::ssize(rooms); ++row) {
        // The first 17 entries cover rooms 0 to 16 and the rest cover 17 to 32, so tables of 17 or
        // 33 rooms pass. One of 20 rooms throws at row 18, which asks for room 32.
        if (row >= std::ssize(kExportOrder) || kExportOrder[row] >= std::ssize(rooms))
            throw ToolError(fmt::format("the export order is for {} rooms, not {}", kExportOrder.size(), rooms.size()));
        rows += RoomRow(row, rooms[kExportOrder[row]]);
    }
    WriteCsv("/关卡数据.csv", "关卡,怪物总数,Boss等级,精英等级,怪物等级,怪物数量,怪物等级,怪物数量,怪物等级,怪物数量",
             rows);
}

void BalanceTools::SaveCoin2CSV() {
    std::string rows;
    for (int level = 1; level <= kTopLevel; ++level) {
        const auto coins = [level](int perLevel, int perTier) {
            const int plain = perLevel * level + perTier * (level / 10);
            // Multiplied before dividing, since 5 / 2 alone would be 2 in integers. With coins(10,
            // 10), level 9 gives 90 and level 10 gives 110 * 5 / 2 = 275.
            return level < 10 ? plain : plain * 5 / 2;
        };
        rows += fmt::format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9}", level, coins(10, 10), level, level - level % 5,
                            coins(50, 20), 2 * level, 2 * level, coins(1500, 100), 2 * level, 10 * level) +
                '\n';
    }
    WriteCsv("/产出.csv", "等级,金币,钻石,紫水晶,金币,钻石,紫水晶,金币,钻石,紫水晶", rows);
}

void BalanceTools::SaveEqui2CSV() {
    std::string rows;
    for (const auto& [id, item] : EquipmentManager::EquipmentDic) {
        if (id < item_id::kWeapons || id > kLastItem) continue;
        rows += fmt::format("{0},{1},{2},", item.name.at(1), NameOf(item.quality), NameOf(item.equipmentType));
        for (int attributeID : item.attributes) {
            // An id without an attribute throws here, before the sheet is written.
            const Attribute attribute = EquipmentManager::GetAttributeByID(attributeID).value();
            rows += fmt::format("{}+{},", NameOf(attribute.type), FormatGeneral(attribute.value));
        }
        rows += '\n';
    }
    WriteCsv("/装备数据.csv", "名称,品质,部位,主属性,附加属性,附加属性,附加属性,附加属性,附加属性,附加属性", rows);
}

void BalanceTools::FixEnemyConfig() {
    EnemyMsgs table = kEnemyFile.Read(&EnemyMsgs::enemies);
    for (EnemyMessage& enemy : table.enemies) {
        // The first weapon decides the kind, so an enemy without weapons keeps its values. A
        // ranged one gets a new rate but keeps its distance.
        if (enemy.weaponName.empty()) continue;
        const bool melee = enemy.weaponName[0].find("Near") != std::string::npos;
        enemy.attackRate = melee ? 3 : 2;
        if (melee) enemy.attack_Distance = 4;
    }
    kEnemyFile.Write(table);
}

void BalanceTools::FixRoomConfig() {
    Rooms table = kRoomDraft.Read(&Rooms::roomMessages);
    // Table entry 0 belongs to scene room 1, hence the + 1 below. A table with a single room is
    // accepted.
    for (size_t entry = 0; entry < std::min<size_t>(table.roomMessages.size(), 2); ++entry) {
        std::vector<MonsterPoints>& points = table.roomMessages[entry].points;
        const auto& placed = Get<MapManager>()->rooms.at(entry + 1)->enemyPos;
        // Spare places in the scene are ignored, but each point in the table needs one.
        if (points.size() > placed.size())
            throw ToolError(
                fmt::format("room {} has {} spawn points, not {}", entry + 1, placed.size(), points.size()));
        for (size_t i = 0; i < points.size(); ++i) points[i].spwanPosition = placed[i]->LocalPosition();
    }
    kRoomDraft.Write(table);
    kRoomFile.Write(table);
}

void BalanceTools::AddRoomConfig() {
    Log("准备数据");
    EnemyManager& manager = *Get<EnemyManager>();
    const auto& sceneRooms = Get<MapManager>()->rooms;
    // Copies that an earlier run left in manager.rooms are not copied again, because the work
    // starts from the asset.
    const Rooms original = manager.RoomMessage->Parse<Rooms>();
    // Checked before manager.rooms is touched. The copies of 16 rooms take scene places 17 to 32,
    // so the map must have at least 33.
    if (const size_t needed = kCopyIdShift + 1 + original.roomMessages.size(); needed > sceneRooms.size())
        throw ToolError(fmt::format("the copies need a map of {} rooms, not {}", needed, sceneRooms.size()));

    manager.rooms = original;
    // Loops over the original and not over manager.rooms, which grows in the body. Each room is
    // taken by value, so the shifts leave the original alone: room 3 with unlock level 10 is
    // copied as room 19 with level 35. Places follow the order in the table, not the room's id.
    for (size_t place = kCopyIdShift + 1; RoomMessage room : original.roomMessages) {
        room.room_ID += kCopyIdShift;
        room.unlock_Level += kCopyLevelShift;
        for (MonsterPoints& point : room.points) point.monsterLevel += kCopyLevelShift;
        room.room_Pos = sceneRooms[place++]->Position();
        manager.rooms.roomMessages.push_back(std::move(room));
    }
    Log("准备保存");
    kRoomDraft.Write(manager.rooms);
    Log("保存成功");
}

}  // namespace talvor
