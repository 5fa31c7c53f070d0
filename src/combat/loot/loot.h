#pragma once

#include <vector>

#include "items/store/item_types.h"

namespace talvor {

/// Something that a chest or a kill gives.
struct Loot {
    int id = 0;
    int count = 1;  ///< For a piece of equipment, its level.

    bool operator==(const Loot&) const = default;
};

using LootList = std::vector<Loot>;

/// The quality of the frame that a chest shows round an item: purple for currencies and materials.
constexpr EquipmentQuality RewardQuality(int id) {
    if (id >= item_id::kEggs) return EquipmentQuality((id - item_id::kEggs) / 100);
    return item_id::IsEquipment(id) ? EquipmentQuality(id % 10) : EquipmentQuality::紫;
}

}  // namespace talvor
