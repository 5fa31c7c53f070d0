// Saving and restoring the player's items.
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/save/set_info.h"
#include "items/store/equipment_manager.h"

namespace talvor {

namespace {

constexpr size_t kLongestAbsentValue = 10;
constexpr int kHighestEmptySlotId = 1000;
/// Far beyond what can be paid for; restoring an item takes time in proportion to its level.
constexpr int kHighestSavedLevel = 1'000'000;
/// Likewise; the bag screen makes a cell for every place.
constexpr int kMostSavedExpansions = 1000;
constexpr std::array kFirstWeapons{20000, 20100, 20200};

/// Nothing when the key is absent or its value is damaged.
template <class Record>
std::optional<Record> ReadSaved(const char* key) {
    auto record = LoadRecord<Record>(key);
    return Prefs::GetString(key).size() > kLongestAbsentValue ? record : std::nullopt;
}

/// The definition of a saved item; null when the table has no such item of that kind.
const Equipment* SavedDefinition(const char* key, int id, ItemsType kind) {
    const Equipment* definition = EquipmentManager::GetEquipmentDataByID(id);
    if (definition && definition->itemType == kind) return definition;
    Prefs::ReportDamaged(key, fmt::format("item {} is unknown or does not belong here", id));
    return nullptr;
}

int SavedLevel(const char* key, int id, int level) {
    if (level >= 1 && level <= kHighestSavedLevel) return level;
    Prefs::ReportDamaged(key, fmt::format("item {} has the level {}", id, level));
    return 1;
}

bool IsWhole(const Equipment& item, const Equipment& definition) {
    auto fits = [](const std::vector<int>& ids, const std::vector<Attribute>& values) {
        return std::ranges::equal(ids, values, [](int id, const Attribute& value) {
            return id == value.id && EquipmentManager::AttributeDic.contains(id);
        });
    };
    if (item.itemType != definition.itemType || !item.HasKnownQuality() || item.size < 0) return false;
    if (item.itemType != ItemsType::装备) return true;
    return !item.Attri.empty() && fits(item.attributes, item.Attri) && fits(item.buffids, item.Addition);
}

/// The records under a key that holds complete records, as they were saved.
std::vector<OwnedItem> ReadRecords(const char* key, ItemsType kind) {
    std::vector<OwnedItem> items;
    std::set<int> stacks;
    for (Equipment& record : ReadSaved<EquipmentData>(key).value_or(EquipmentData{}).data) {
        const Equipment* definition = SavedDefinition(key, record.id, kind);
        if (!definition) continue;
        if (!IsWhole(record, *definition) || (kind == ItemsType::装备碎片 && !stacks.insert(record.id).second)) {
            Prefs::ReportDamaged(key, fmt::format("the record of item {} is malformed or repeated", record.id));
            continue;
        }
        record.level = SavedLevel(key, record.id, record.level);
        items.push_back(record.Clone());
    }
    return items;
}

void WriteRecords(const char* key, std::span<const OwnedItem> items) {
    EquipmentData saved;
    for (const OwnedItem& item : items) saved.data.push_back(item ? *item : Equipment{});
    SaveRecord(key, saved);
}

}  // namespace

void EquipmentManager::InitBag() {
    equipmentInBag.clear();
    materialsInBag.clear();
    equipmentInClothing = {};
    if (SetInfo::Guide_Level() > kMostSavedExpansions) {
        Prefs::ReportDamaged("Talvor_Guide_Level", "out of range");
        SetInfo::Guide_Level(0);
    }
    RestoreBag();
    materialsInBag = ReadRecords(key_bag_mat, ItemsType::装备碎片);
    RestoreWorn();
    UpdatePlayerProperty();
    add_Stone_count = cost_Stone_count = 0;
}

void EquipmentManager::RestoreBag() {
    auto saved = ReadSaved<EquDataArray>(key_bag_qeu_new);
    if (!saved) {
        equipmentInBag = ReadRecords(key_bag_qeu, ItemsType::装备);
        SaveBag_Equ();
        Prefs::SetString(key_bag_qeu, "");
        return;
    }
    for (auto [id, level] : saved->datas)
        if (id != 0 && SavedDefinition(key_bag_qeu_new, id, ItemsType::装备))
            AddItem(id, 1, SavedLevel(key_bag_qeu_new, id, level));
}

void EquipmentManager::RestoreWorn() {
    auto saved = ReadSaved<EquipmentData>(key_equip);
    if (saved && saved->data.size() != equipmentInClothing.size()) {
        Prefs::ReportDamaged(key_equip, fmt::format("it holds {} slots", saved->data.size()));
        saved.reset();
    }
    if (!saved) {
        // A new player gets the first weapons, and so does one whose bag is lost too; damaged slots alone stay empty.
        if (!Prefs::HasKey(key_equip) || equipmentInBag.empty())
            for (int id : kFirstWeapons) AddItem(id, 1, 1);
        SaveEquipment();
        return;
    }
    for (size_t slot = 0; slot < equipmentInClothing.size(); ++slot) {
        const Equipment& record = saved->data[slot];
        if (record.id <= kHighestEmptySlotId) continue;
        if (const Equipment* definition = SavedDefinition(key_equip, record.id, ItemsType::装备))
            equipmentInClothing[slot] = NewItem(*definition, SavedLevel(key_equip, record.id, record.level));
    }
}

void EquipmentManager::SaveBag_Equ() {
    EquDataArray saved;
    for (const OwnedItem& item : equipmentInBag)
        saved.datas.push_back(item && item->id >= item_id::kWeapons ? EquData{item->id, item->level} : EquData{});
    SaveRecord(key_bag_qeu_new, saved);
}

void EquipmentManager::SaveBag_Mat() {
    WriteRecords(key_bag_mat, materialsInBag);
    SortItems(materialsInBag);
}

void EquipmentManager::SaveEquipment() {
    WriteRecords(key_equip, equipmentInClothing);
}

}  // namespace talvor
