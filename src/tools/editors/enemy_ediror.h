#pragma once

#include "combat/spawning/enemy_tables.h"
#include "tools/editors/table_editor.h"

namespace talvor {

/// Edits "/Enemies.txt" a record at a time. A missing file is built from the overworld's spawn points. Ids are
/// renumbered from 1000 on loading, but for the sky bosses', by which the islands ask for them.
class EnemyEdiror : public TableEditor {
public:
    /// Between a weapon's name and its number in the list; 0 and the empty name stand for an empty slot or a weapon
    /// that the list lacks, which the panel shows and keeps as an option of its own.
    static std::string GetWeaponName(int value);
    static int WeaponValue(std::string_view name);

    void Show(int index);
    void Left() { Show(showIndex - 1); }
    /// From the file's last record it goes on to one new record.
    void Right();
    void SaveEnemy();
    /// The file keeps the record until the next save.
    void DeleEnemy();

private:
    void OnCreate() override;
    void Load() override;
    std::vector<std::string> ReadWeapons(const std::vector<std::string>& before) const;

    Ref<Text> input_Name, text_Index;
    Ref<Dropdown> dropdown_ModelName, dropdown_MoveType, dropdown_AttackType;
    Ref<TextInput> input_AttackTimer, input_AttackDistance, input_TrackDistance, input_SplitID, input_MoveSpeed;
    std::vector<Ref<Dropdown>> dropdowns_Attack;
    Ref<Button> button_Add, button_Minus, button_Save, button_Dele;
    FIELDS(input_Name, text_Index, dropdown_ModelName, dropdown_MoveType, dropdown_AttackType, input_AttackTimer,
           input_AttackDistance, input_TrackDistance, input_SplitID, input_MoveSpeed, dropdowns_Attack, button_Add,
           button_Minus, button_Save, button_Dele);

    EnemyMsgs enemyMsgs;                               ///< As last read or written.
    std::vector<EnemyMessage> enemyMessages;           ///< The working copies; never empty once loaded.
    std::vector<std::string> modelNames, weaponNames;  ///< The options, but for a record's own name where they lack it.
    std::vector<Asset<Sprite>> monsterSprites;
    int showIndex = 0;
};

}  // namespace talvor
