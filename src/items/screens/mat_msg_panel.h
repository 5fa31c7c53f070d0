#pragma once

#include "core/panels/base_panel.h"
#include "items/screens/item_frame.h"

namespace engine {
class Button;
}

namespace talvor {

class Burst;

/// Shows the stack of materials that the bag screen has chosen, and compounds its pieces into their target item.
class MatMsgPanel : public BasePanel {
public:
    void OnEnter() override;
    void ShowEquipmentItem(int index, BagItemType mtp);
    void ShowItem(const Equipment& equipment);
    void CompoundItem();
    void ClosePanel() { CloseSelf(); }

private:
    void OnCreate() override;
    /// Where the stack is now, since every save sorts the list; -1 when it is used up.
    int StackIndex() const;

    bool canCompound = false;
    Ref<Button> button_Compound, button_OK, button_Close;
    Ref<Text> Text_Count, Text_Name, Text_Msg;
    Ref<ItemFrame> icon, source, target;
    Ref<Object> recipe;  ///< Holds `source` and `target`.
    Ref<Burst> burst;
    FIELDS(canCompound, button_Compound, button_OK, button_Close, Text_Count, Text_Name, Text_Msg, icon, source, target,
           recipe, burst);

    int itemID_ = 0;
};

}  // namespace talvor
