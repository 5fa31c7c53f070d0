#pragma once

#include <utility>

#include "items/store/equipment_manager.h"
#include "items/store/item_types.h"

namespace talvor {

/// The light blade and the pets that make the most work: a ring of six blades, two shots behind and one to each side,
/// and seven shots a volley from each pet.
inline constexpr int kBestLightWeapon = 20007, kBestFox = 50007, kBestOwl = 50107;

/// Adds them to the bag and wears them.
inline void WearBestGear() {
    for (auto [item, slot] :
         {std::pair{kBestLightWeapon, slot::kWeapon}, {kBestFox, slot::kLeftPet}, {kBestOwl, slot::kRightPet}}) {
        EquipmentManager::AddItem(item, 1, 1);
        EquipmentManager::EquipItem(0, slot);
    }
}

}  // namespace talvor
