// Item counts for analytics.
#include <algorithm>

#include "engine/core/numbers.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {

using UXMEquip = EquipmentManager::UXMEquip;

// The ui and lv trios each hold the counts before, the counts after and their difference.
// SetUIStart has to run before SetUIEnd, and SetLevelStart before SetLevelEnd, or the difference
// is taken from a stale start.
UXMEquip EquipmentManager::old_ui, EquipmentManager::currend_ui, EquipmentManager::changed_ui;
UXMEquip EquipmentManager::old_lv, EquipmentManager::currend_lv, EquipmentManager::changed_lv;
UXMEquip EquipmentManager::add_game, EquipmentManager::cost_game, EquipmentManager::currend_game;
RUN_STATICS(EquipmentManager::old_ui, EquipmentManager::currend_ui, EquipmentManager::changed_ui,
            EquipmentManager::old_lv, EquipmentManager::currend_lv, EquipmentManager::changed_lv,
            EquipmentManager::add_game, EquipmentManager::cost_game, EquipmentManager::currend_game);

namespace {

/// The entries that follow those of the qualities.
constexpr std::array kCountedMaterials{item_id::kWeaponFragment, item_id::kClothesFragment, item_id::kRingFragment,
                                       item_id::kPetFragment,    item_id::kSmallKey,        item_id::kBigKey,
                                       item_id::kStone};

// Equipment goes to the entry of its quality, which must be 0 to 7, since 8 would count as a
// weapon fragment. Below id 20000 the quality is ignored: a ring fragment is third in the list and
// goes to entry 8 + 2 = 10, while coins are not listed and are dropped.
void Tally(UXMEquip& totals, int quality, int id, int size) {
    size_t entry = quality;
    if (id < item_id::kWeapons) {
        auto material = std::ranges::find(kCountedMaterials, id);
        if (material == kCountedMaterials.end()) return;
        entry = kQualityCount + (material - kCountedMaterials.begin());
    }
    totals.data.at(entry) = engine::SaturatingAdd(totals.data.at(entry), size);
}

}  // namespace

std::string UXMEquip::ToStringArray() const {
    // Entries 0 to 7 are the qualities and 8 to 11 the weapon, clothes, ring and pet fragments;
    // keys and stones are not part of the text.
    return engine::ToJson(UXMmsg{data[0], data[1], data[2], data[3], data[4], data[5], data[6], data[7], data[8],
                                 data[9], data[10], data[11]});
}

UXMEquip UXMEquip::operator-(const UXMEquip& before) const {
    UXMEquip difference;
    std::ranges::transform(data, before.data, difference.data.begin(), engine::SaturatingSub<int, int>);
    return difference;
}

UXMEquip EquipmentManager::GetEquipmensMessage() {
    UXMEquip counts;
    // Worn items count with the bag, so moving one between the two changes nothing. The braced
    // list needs both spans to have one type, hence the type written out for the second.
    for (std::span<const OwnedItem> items : {std::span(equipmentInBag), std::span<OwnedItem>(equipmentInClothing)})
        for (const OwnedItem& item : items)
            if (item) ++counts.data.at(int(item->quality));
    // Fills the entries from 8 on in the list's order, the same places that Tally uses.
    std::ranges::transform(kCountedMaterials, counts.data.begin() + kQualityCount, GetMatSize);
    return counts;
}

void EquipmentManager::SetUIStart() {
    old_ui = GetEquipmensMessage();
}

void EquipmentManager::SetUIEnd() {
    currend_ui = GetEquipmensMessage();
    changed_ui = currend_ui - old_ui;
}

void EquipmentManager::SetLevelStart() {
    old_lv = GetEquipmensMessage();
}

void EquipmentManager::SetLevelEnd() {
    currend_lv = GetEquipmensMessage();
    changed_lv = currend_lv - old_lv;
}

void EquipmentManager::SetGameEnd() {
    currend_game = GetEquipmensMessage();
}

void EquipmentManager::add_Item_Game(int quality, int id, int size) {
    Tally(add_game, quality, id, size);
}

void EquipmentManager::cost_Item_Game(int quality, int id, int size) {
    Tally(cost_game, quality, id, size);
}

// The change must not call SetUIStart or ReportChange itself: that would replace old_ui and hide
// part of the difference.
void EquipmentManager::ReportChange(equiCauseEnum cause, bool gained, const std::function<void()>& change) {
    SetUIStart();
    change();
    SetUIEnd();
    UXMTool::UploadEquipmentChange(cause, gained, changed_ui.ToStringArray(), old_ui.ToStringArray(),
                                   currend_ui.ToStringArray(), 0);
}

}  // namespace talvor
