/*
 * Shows a stack of materials and compounds it. Opening takes the position from EquPanel, and
 * ShowItem then stores the item's id, by which StackIndex finds the stack again for each compound.
 * The panel closes itself once there is no stack to show.
 */
#include "items/screens/mat_msg_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "items/screens/burst.h"
#include "items/screens/equ_panel.h"
#include "items/screens/equipment_item.h"
#include "items/store/equipment_manager.h"

namespace talvor {

ENGINE_COMPONENT(MatMsgPanel);

void MatMsgPanel::OnCreate() {
    BasePanel::OnCreate();
    button_Close->OnClick.Add(this, &MatMsgPanel::ClosePanel);
    button_OK->OnClick.Add(this, &MatMsgPanel::ClosePanel);
    button_Compound->OnClick.Add(this, &MatMsgPanel::CompoundItem);
}

void MatMsgPanel::OnEnter() {
    BasePanel::OnEnter();
    ShowEquipmentItem(EquPanel::matIndex, EquPanel::showType);
}

void MatMsgPanel::ShowEquipmentItem(int index, BagItemType /*mtp*/) {
    if (const OwnedItem stack = ItemAt(BagItemType::背包材料, index))
        ShowItem(*stack);
    else
        ClosePanel();
}

void MatMsgPanel::ShowItem(const Equipment& equipment) {
    itemID_ = equipment.id;
    Text_Name->Value(equipment.equName());
    Text_Msg->Value(equipment.Describes());
    icon->Show(equipment.id);

    // A target id up to kCoins counts as no recipe, and canCompound can switch compounding off
    // altogether.
    const bool compounds = canCompound && equipment.TargetID > item_id::kCoins;
    recipe->Active(compounds);
    button_Compound->Owner().Active(compounds);
    button_Compound->Interactable(equipment.size >= equipment.CompoundCount);
    // A stack of 7 that needs 3 per compound reads "7/3"; without a recipe it reads "7".
    Text_Count->Value(compounds ? fmt::format("{}/{}", equipment.size, equipment.CompoundCount)
                                : std::to_string(equipment.size));
    if (!compounds) return;
    source->ShowReward(equipment.id, equipment.CompoundCount);
    target->ShowReward(equipment.TargetID, 1);
}

int MatMsgPanel::StackIndex() const {
    const auto& stacks = EquipmentManager::materialsInBag;
    const auto found = std::ranges::find(stacks, itemID_, &Equipment::id);
    return found == stacks.end() ? -1 : int(found - stacks.begin());
}

void MatMsgPanel::CompoundItem() {
    EquipmentManager::CompoundItem(StackIndex());
    burst->Play(Burst::kGold);
    // The position is searched again, since compounding may have moved or used up the stack. -1
    // makes ItemAt return null, which closes the panel.
    ShowEquipmentItem(StackIndex(), BagItemType::背包材料);
}

}  // namespace talvor
