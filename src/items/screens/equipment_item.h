#pragma once

#include "items/screens/item_frame.h"
#include "items/store/equipment.h"

namespace talvor {

class EquPanel;

/// The item at that position of the worn slots, the bag or the material list; null when there is none.
OwnedItem ItemAt(BagItemType type, int index);

/// A cell of the bag screen. A red dot says that its next level can be paid for, an arrow that it beats what is worn.
class EquipmentItem : public Behaviour {
public:
    /// Draws entry `index` of that list; `hide` gives the empty look whatever is there.
    void Show(BagItemType itemType, bool hide);
    void OnClicked();

    Ref<EquPanel> panel;
    int index = 0;

private:
    void OnCreate() override;

    Ref<ItemFrame> frame;
    Ref<Object> point, arraw;
    Asset<Sprite> sprite_def;
    FIELDS(frame, point, arraw, sprite_def);

    BagItemType type = BagItemType::穿戴装备;
};

}  // namespace talvor
