/*
 * Edits a room's spawn points as rows, with a panel that shows them from above for placing.
 * MapEditor::Show makes the rows from the room, and SaveMonster gathers them into a copy of the
 * table and writes it. A position takes its own path: the row passes itself to
 * PosEditor::ShowPanel, and a later click there calls the row's setPosition. That changes the row
 * and, for a stored point, the table in memory, but not the file.
 */
#include "tools/editors/map_editor.h"

#include "combat/spawning/enemy_spwaner.h"
#include "engine/core/numbers.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

constexpr int kUnknownMonster = 10000;
// Inverse to each other but for rounding: a room unit is about 9.0004 on the panel, and a panel
// unit about 0.11106 in the room. A point 10 units out is drawn at about 90 and reads back as
// about 9.995.
constexpr float kPanelPerUnit = 15 / 1.6666f, kUnitsPerPanel = 0.06666f * 1.666f;

// The room's z becomes the panel's y and its height is dropped: (2, 5, 3) is drawn near (18, 27).
Vec3 OnPanel(Vec3 inRoom) {
    return Vec3(inRoom.x, inRoom.z, 0) * kPanelPerUnit;
}

std::string Printed(Vec3 v) {
    return fmt::format("({}, {}, {})", F2(v.x), F2(v.y), F2(v.z));
}

}  // namespace

ENGINE_COMPONENT(RoomEnemyItem);
ENGINE_COMPONENT(PosEditor);
ENGINE_COMPONENT(MapEditor);

void RoomEnemyItem::OnCreate() {
    button_Dele->OnClick.Add(this, &RoomEnemyItem::RemoveItem);
    button_Position->OnClick.Add(this, &RoomEnemyItem::SetPosition);
}

void RoomEnemyItem::Show(const MonsterPoints& point, std::optional<size_t> stored) {
    // Kept whole because the position has no control of its own; GetMsg takes it from here.
    monsterPoints = point;
    stored_ = stored;
    // A monster that the enemy table lacks becomes an option of this row alone.
    const std::string id = std::to_string(point.monsterID);
    if (std::ranges::count(dropdown_MonsterID->Options(), id) == 0) dropdown_MonsterID->AddOption(id);
    dropdown_MonsterID->Value(OptionOf(dropdown_MonsterID->Options(), id));
    dropdown_Type->Value(int(point.monsterType));
    input_Level->Value(std::to_string(point.monsterLevel));
    toggle_Coin->IsOn(point.dropCoin);
    toggle_Gem->IsOn(point.dropGem);
    toggle_Stone->IsOn(point.dropStone);
}

MonsterPoints RoomEnemyItem::GetMsg() const {
    // The options must be plain numbers, as value() throws when the caption does not parse.
    return {.monsterID = ParseInt(dropdown_MonsterID->Caption()).value(),
            .monsterLevel = IntOf(*input_Level),
            .monsterType = EnemyType(dropdown_Type->Value()),
            .dropCoin = toggle_Coin->IsOn(),
            .dropGem = toggle_Gem->IsOn(),
            .dropStone = toggle_Stone->IsOn(),
            .spwanPosition = gePosition()};
}

void RoomEnemyItem::SetPosition() {
    mapEditor->SetPosition(*this);
}

void RoomEnemyItem::setPosition(Vec3 position) {
    monsterPoints.spwanPosition = position;
    // The index stays valid while the room is shown, because removing a row leaves the room's list
    // alone until the save. A new point has no entry yet, so its position lives in the row until
    // then.
    if (stored_) mapEditor->ShownRoom().points.at(*stored_).spwanPosition = position;
}

void PosEditor::ShowPanel(RoomEnemyItem& row) {
    panel->Active(true);
    pointer->LocalPosition(OnPanel(row.gePosition()));
    // The exchange leaves the member empty, ready for the markers added below, while the old ones
    // are destroyed.
    for (const Ref<Object>& marker : std::exchange(points, {})) Destroy(marker);
    // Goes by the rows rather than the stored room, so points that are not saved yet are drawn
    // too.
    for (const Ref<RoomEnemyItem>& other : RowsOf<RoomEnemyItem>(*mapEditorList)) {
        if (other.Get() == &row) continue;
        Log("查看距离===>{}", FormatGeneral(Length(other->gePosition())));
        points.emplace_back(AddRow(*otherPrefab, Owner()))->LocalPosition(OnPanel(other->gePosition()));
    }
    // Has to follow the loop, or the new markers would come after the pointer.
    pointer->MoveToLast();
    // Remembered for OnPointerClick, which needs a row and so must come after ShowPanel.
    monsterpoint = row;
}

void PosEditor::OnPointerClick(const Pointer& click) {
    // Setting the click as the world position and reading the local one back converts it to panel
    // coordinates.
    pointer->Position(Vec3(click.position, 0));
    const Vec3 local = pointer->LocalPosition(), unit = Normalized(local);
    // Panel y turns back into room z, at height 0. A click at local (90, 0) has length 90 and
    // direction (1, 0, 0), which gives about (9.995, 0, 0).
    const Vec3 direction(unit.x, 0, unit.y), position = direction * (Length(local) * kUnitsPerPanel);
    monsterpoint->setPosition(position);
    if (point3D) point3D->LocalPosition(position);
    Log("鼠标==>{}", Printed(pointer->Position()));
    Log("鼠标=2d=>{}", Printed(unit));
    Log("鼠标=dis=>{}", FormatGeneral(Length(local)));
    Log("鼠标=3d=>{}", Printed(direction));
    Log("鼠标=Pos=>{}", Printed(position));
}

void MapEditor::OnCreate() {
    Wire(*button_Add, &MapEditor::AddMonster);
    Wire(*button_L, &MapEditor::Left);
    Wire(*button_R, &MapEditor::Right);
    Wire(*button_Save, &MapEditor::SaveMonster, "Saved");
}

void MapEditor::Load() {
    if (!kEnemyFile.Exists())
        throw ToolError(fmt::format("{} is missing: open the enemy editor first", kEnemyFile.name));
    // Read before the rooms, because TableFromScene looks up monster ids in this list.
    enemyMessages = kEnemyFile.Read(&EnemyMsgs::enemies).enemies;
    std::vector<std::string> ids;
    std::vector<Asset<Sprite>> icons;
    for (const EnemyMessage& enemy : enemyMessages) {
        ids.push_back(std::to_string(enemy.enemyID));
        icons.push_back(EnemyIcon(enemy.modelName));
    }
    dropdown_EnemyList->Options(std::move(ids), std::move(icons));

    if (!kRoomFile.Exists()) kRoomFile.Create(TableFromScene(), &Rooms::roomMessages);
    rooms = kRoomFile.Read(&Rooms::roomMessages);
    Show(0);
}

Rooms MapEditor::TableFromScene() const {
    if (!MapManager::instance) throw ToolError("There is no table yet, and no overworld here to build it from");
    Rooms table;
    for (const Ref<RoomModel>& room : MapManager::instance->rooms) {
        RoomMessage entry{.room_ID = room->id, .unlock_Level = room->unlockLevel, .room_Pos = room->Position()};
        for (const Ref<Object>& point : room->enemyPos) {
            const EnemySpwaner& spawner = *point->Get<EnemySpwaner>();
            // Stored as an offset from the room: a point at (12, 0, 5) in a room at (10, 0, 1)
            // becomes (2, 0, 4). The drop flags keep their defaults.
            entry.points.push_back({.monsterID = GetMonsterID(spawner.modelName, spawner.enemyType),
                                    .monsterLevel = spawner.enemyLevel,
                                    .monsterType = spawner.enemyType,
                                    .spwanPosition = point->Position() - room->Position()});
        }
        // Rooms without points are left out, so an index into this table is not an index into the
        // map's rooms; room_ID makes the link.
        if (!entry.points.empty()) table.roomMessages.push_back(std::move(entry));
    }
    return table;
}

int MapEditor::GetMonsterID(const std::string& modelName, EnemyType enemyType) const {
    for (const EnemyMessage& enemy : enemyMessages)
        if (enemy.modelName == modelName && enemy.enemyType == enemyType) return enemy.enemyID;
    return kUnknownMonster;
}

void MapEditor::Show(int index) {
    showIndex = std::clamp(index, 0, int(rooms.roomMessages.size()) - 1);
    const RoomMessage& room = ShownRoom();
    // Counts places in the table from 1; it is not the room_ID.
    text_ID->Value(fmt::format("房间：{}", showIndex + 1));
    input_Unlock->Value(std::to_string(room.unlock_Level));
    input_def->Value(FormatGeneral(room.relife_def));
    input_elite->Value(FormatGeneral(room.relife_elite));
    input_boss->Value(FormatGeneral(room.relife_boss));
    DestroyChildren(*listRoot);
    for (size_t i = 0; i < room.points.size(); ++i)
        AddRow(*enemyPrefab, *listRoot).Get<RoomEnemyItem>()->Show(room.points[i], i);
}

void MapEditor::ShowSize() {
    // Counted afresh on every late frame, so adding or removing a row needs no call to update it.
    text_Size->Value(fmt::format("数量：{}", RowsOf<RoomEnemyItem>(*listRoot).size()));
}

void MapEditor::SaveMonster() {
    // A copy, so that an input which is not a whole number throws with the rooms in memory
    // untouched.
    Rooms table = rooms;
    RoomMessage& room = table.roomMessages.at(showIndex);
    room.unlock_Level = IntOf(*input_Unlock);
    room.relife_def = float(IntOf(*input_def));
    room.relife_elite = float(IntOf(*input_elite));
    room.relife_boss = float(IntOf(*input_boss));
    // Rebuilt from the rows in their order, which is how removed points disappear and new ones get
    // in.
    room.points.clear();
    for (const Ref<RoomEnemyItem>& row : RowsOf<RoomEnemyItem>(*listRoot)) room.points.push_back(row->GetMsg());
    kRoomFile.Write(table);
    rooms = std::move(table);
    // Rebuilds the rows so that their stored indices fit the saved list. Otherwise rows after a
    // removed one would move the wrong point, and new rows would still have no index.
    Show(showIndex);
}

}  // namespace talvor
