/*
 * Draws one cell of the bag screen and passes its clicks on. A cell keeps a list type and a
 * position rather than the item itself, so Show looks the item up afresh through ItemAt and a
 * click hands the panel that same position. Show therefore has to run again when its list changes.
 */
#include "items/screens/equipment_item.h"

#include "core/save/set_info.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "items/screens/equ_panel.h"
#include "items/store/equipment_manager.h"

namespace talvor {

ENGINE_COMPONENT(EquipmentItem);

OwnedItem ItemAt(BagItemType type, int index) {
    std::span<const OwnedItem> items = EquipmentManager::equipmentInClothing;
    if (type == BagItemType::背包装备) items = EquipmentManager::equipmentInBag;
    if (type == BagItemType::背包材料) items = EquipmentManager::materialsInBag;
    // A negative or outdated position gives null instead of reading past the end, so callers test
    // the result.
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

void EquipmentItem::OnCreate() {
    Owner().Get<Button>()->OnClick.Add(this, &EquipmentItem::OnClicked);
}

void EquipmentItem::Show(BagItemType itemType, bool hide) {
    type = itemType;
    const OwnedItem item = hide ? nullptr : ItemAt(type, index);
    int slot = -1;
    // The null test stands first because the store's checks take the item by reference. ShowArraw
    // needs `slot`, but nothing here reads it afterwards.
    arraw->Active(item && type == BagItemType::背包装备 && EquipmentManager::ShowArraw(*item, slot) &&
                  EquipmentManager::CanWear(*item));
    point->Active(item && item->itemType == ItemsType::装备 &&
                  SetInfo::Coin_Count() >= EquipmentManager::GetCoinCount(*item) &&
                  EquipmentManager::GetMatSize(item->MatID) >= EquipmentManager::GetMatCount(*item));
    if (!item) return frame->Clear(sprite_def);
    frame->Show(*item);
    // Stone, keys and talent points are counted on the screens that spend them.
    Owner().Active(item->id < item_id::kStone || item->id > item_id::kTalentPoint);
}

void EquipmentItem::OnClicked() {
    if (type == BagItemType::穿戴装备)
        panel->ShowEquipment(index);
    else
        panel->ShowMessagePanel(type == BagItemType::背包材料 ? 1 : 0, index);
}

}  // namespace talvor
