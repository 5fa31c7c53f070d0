/*
 * Picks an item's texts by language and defines the order in which items are listed.
 */
#include "items/store/equipment.h"

#include <algorithm>

#include "items/store/in_language.h"

namespace talvor {

std::string Equipment::equName() const {
    return InLanguage(name);
}

std::string Equipment::Describes() const {
    return InLanguage(describes);
}

int Equipment::CompareTo(const Equipment& other) const {
    if (quality != other.quality) return int(other.quality) - int(quality);
    if (id != other.id) return id - other.id;
    return other.level - level;
}

void SortItems(std::vector<OwnedItem>& items) {
    // Equal items keep their relative order. Entries are dereferenced unchecked, so the list must
    // hold no empty slots.
    std::ranges::stable_sort(items, [](const OwnedItem& a, const OwnedItem& b) { return a->CompareTo(*b) < 0; });
}

}  // namespace talvor
