#pragma once

#include "items/store/equipment.h"
#include "tools/editors/table_editor.h"

namespace talvor {

/// One attribute of the record that `EquiEditor` shows.
class EquiEditorAttItem : public Behaviour {
public:
    void RemoveItem() { Destroy(Owner()); }
    /// An id that the attribute table lacks becomes an option of this row alone, which stands for it.
    void Show(int id, const std::vector<int>& attIds);
    int Chosen(const std::vector<int>& attIds) const;

    Ref<Dropdown> dropdown_att;
    Ref<Button> button_close;
    FIELDS(dropdown_att, button_close);

private:
    int unlisted_ = 0;

    void OnCreate() override { button_close->OnClick.Add(this, &EquiEditorAttItem::RemoveItem); }
};

/// Edits the equipment in "/Equipment.txt", which starts as a copy of the game's table. Materials are left alone.
class EquiEditor : public TableEditor {
public:
    void Show(int index);
    void Left() { Show(skillListIndex - 1); }
    void Right() { Show(skillListIndex + 1); }
    void AddAttribut() { AddRow(*attribtItem, *root); }
    /// Writes the shown record over the one with its id. Its extra attributes become main ones.
    void SaveData();

    /// Between the upgrade material's id and its option.
    int GetMatID() const;
    static int GetMAtValue(int matID);

private:
    void OnCreate() override;
    void Load() override;
    void ShowAttributes(const std::vector<int>& ids, const char* trace);

    Ref<TextInput> input_Equi_Name, input_Equi_IconName, input_Max_Level, input_mat_count, input_coin_count;
    Ref<Dropdown> dropdown_Quality, dropdown_Part, dropdown_Mat, itemDropdown;
    Ref<Text> text_ID;
    Ref<Object> root, attribtItem;
    Ref<Button> button_L, button_R, button_Add_Attribt, button_Save;
    FIELDS(input_Equi_Name, input_Equi_IconName, input_Max_Level, input_mat_count, input_coin_count, dropdown_Quality,
           dropdown_Part, dropdown_Mat, itemDropdown, text_ID, root, attribtItem, button_L, button_R,
           button_Add_Attribt, button_Save);

    std::vector<Equipment> Equipmentes;
    std::vector<int> attIds;  ///< By option.
    int skillListIndex = 0;
};

}  // namespace talvor
