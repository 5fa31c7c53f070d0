/*
 * Draws random item ids for the equipment boxes: each box picks a quality by its own odds, and
 * ItemOf then picks the family and the kind.
 */
#include "items/boxes/box_contents.h"

#include "core/prelude.h"
#include "items/store/item_types.h"

namespace talvor::box_contents {
namespace {

using enum EquipmentQuality;

/// A weapon one time in four, otherwise a ring or clothes.
int ItemOf(EquipmentQuality quality) {
    constexpr int kWeaponKinds = 3, kClothesKinds = 3, kRingKinds = 6;
    auto oneOf = [&](int family, int kinds) { return family + 100 * Random::Range(0, kinds) + int(quality); };
    const int family = Random::Range(0, 4);
    if (family == 0) return oneOf(item_id::kWeapons, kWeaponKinds);
    // Family 1 and half of family 2 are rings, so rings and clothes each come three times in
    // eight.
    const bool ring = family == 1 || (family == 2 && Random::Range(0, 2) == 1);
    return ring ? oneOf(item_id::kRings, kRingKinds) : oneOf(item_id::kClothes, kClothesKinds);
}

}  // namespace

int Small() {
    return ItemOf(Random::Range(0, 10) > 6 ? 绿 : 白);
}

int Big(bool surelyPurple) {
    const int roll = Random::Range(0, 100);
    if (surelyPurple) Log("本次必出紫色");
    return ItemOf(surelyPurple || roll >= 90 ? 紫 : roll >= 80 ? 蓝 : 绿);
}

std::vector<int> Ten() {
    std::vector<int> items;
    for (bool hasPurple = false; items.size() < 10;) {
        const int roll = Random::Range(0, 10);
        // A roll of 9 gives purple, 0 to 4 green and 5 to 8 blue. The tenth item is purple
        // whatever its roll if none before it was.
        const bool purple = roll > 8 || (items.size() == 9 && !hasPurple);
        hasPurple |= purple;
        items.push_back(ItemOf(purple ? 紫 : roll < 5 ? 绿 : 蓝));
    }
    return items;
}

}  // namespace talvor::box_contents
