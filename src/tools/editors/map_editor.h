#pragma once

#include "combat/spawning/enemy_tables.h"
#include "engine/ui/toggle.h"
#include "tools/editors/table_editor.h"

namespace talvor {

class MapEditor;

/// One spawn point of the room that `MapEditor` shows.
class RoomEnemyItem : public Behaviour {
public:
    /// `stored` is the point's place in the room's list; a new point has none.
    void Show(const MonsterPoints& point, std::optional<size_t> stored);
    /// The point as the controls have it.
    MonsterPoints GetMsg() const;
    void RemoveItem() { Destroy(Owner()); }
    void SetPosition();
    Vec3 gePosition() const { return monsterPoints.spwanPosition; }
    /// Moves the room's own point too, so browsing away does not undo it.
    void setPosition(Vec3 position);

private:
    void OnCreate() override;

    Ref<Dropdown> dropdown_MonsterID, dropdown_Type;
    Ref<TextInput> input_Level;
    Ref<Toggle> toggle_Coin, toggle_Gem, toggle_Stone;
    Ref<Button> button_Dele, button_Position;
    Ref<MapEditor> mapEditor;
    FIELDS(dropdown_MonsterID, dropdown_Type, input_Level, toggle_Coin, toggle_Gem, toggle_Stone, button_Dele,
           button_Position, mapEditor);

    MonsterPoints monsterPoints;
    std::optional<size_t> stored_;
};

/// The room from above, centred on its object. A click places a spawn point.
class PosEditor : public Behaviour, public PressHandler {
public:
    void ShowPanel(RoomEnemyItem& row);
    void HidePanel() { panel->Active(false); }

    void OnPointerDown(const Pointer&) override { Log("按下"); }
    void OnPointerClick(const Pointer& click) override;
    void OnMessage(Message& message) override { message.Handle("HidePanel", this, &PosEditor::HidePanel); }

private:
    Ref<Object> panel, pointer, otherPrefab, mapEditorList;
    Ref<Object> point3D;  ///< Optional: a marker in the world.
    FIELDS(panel, pointer, otherPrefab, mapEditorList, point3D);

    std::vector<Ref<Object>> points;
    Ref<RoomEnemyItem> monsterpoint;
};

/// Edits "/RoomMessage.txt" a room at a time, with the monsters of "/Enemies.txt". A missing room file is built from
/// the overworld.
class MapEditor : public TableEditor {
public:
    void Show(int index);
    void Left() { Show(showIndex - 1); }
    void Right() { Show(showIndex + 1); }
    void AddMonster() { AddRow(*enemyPrefab, *listRoot).Get<RoomEnemyItem>()->Show({}, std::nullopt); }
    void SaveMonster();
    void SetPosition(RoomEnemyItem& row) { posEditor->ShowPanel(row); }
    void ShowSize();
    /// The first enemy of that model and rank; 10000 when there is none.
    int GetMonsterID(const std::string& modelName, EnemyType enemyType) const;
    RoomMessage& ShownRoom() { return rooms.roomMessages.at(showIndex); }

    void OnLateFrame() override { ShowSize(); }

private:
    void OnCreate() override;
    void Load() override;
    Rooms TableFromScene() const;

    Ref<Object> enemyPrefab, listRoot;
    Ref<Dropdown> dropdown_EnemyList;
    Ref<PosEditor> posEditor;
    Ref<Text> text_ID, text_Size;
    Ref<TextInput> input_Unlock, input_def, input_elite, input_boss;
    Ref<Button> button_Add, button_Save, button_L, button_R;
    FIELDS(enemyPrefab, listRoot, dropdown_EnemyList, posEditor, text_ID, text_Size, input_Unlock, input_def,
           input_elite, input_boss, button_Add, button_Save, button_L, button_R);

    Rooms rooms;
    std::vector<EnemyMessage> enemyMessages;
    int showIndex = 0;
};

}  // namespace talvor
