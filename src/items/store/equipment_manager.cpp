// The tables, granting and spending.
#include "items/store/equipment_manager.h"

#include <algorithm>

#include "combat/hero/player_controller.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "engine/assets/text_asset.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace talvor {

using engine::SaturatingAdd;

namespace {

// `AddItem` ignores lower ids without logging them.
constexpr int kLowestItemId = 100;
constexpr int kCellsPerExpansion = 6;

std::map<int, Attribute> IndexAttributes(const std::vector<Attribute>& records, const engine::TextAsset& table) {
    std::map<int, Attribute> byId;
    for (const Attribute& record : records) {
        if (record.id == 0) table.Reject(record.id, "needs another id");
        // A number read from the table can lie outside the enum, so the type is accepted only if
        // its name maps back to a value.
        if (!engine::EnumTableOf<AttributeType>().ValueOf(engine::NameOf(record.type)))
            table.Reject(record.id, "has an unknown type");
        // `emplace` leaves an existing entry alone and returns false, which reveals the duplicate.
        if (!byId.emplace(record.id, record).second) table.Reject(record.id, "is given twice");
    }
    return byId;
}

std::map<int, Equipment> IndexEquipment(const engine::TextAsset& table, const std::map<int, Attribute>& attributes) {
    std::map<int, Equipment> byId;
    for (Equipment& record : table.Parse<EquipmentData>().data) {
        // Copied first because the record is moved into the map below, and its id is still needed
        // for the message after that.
        int id = record.id;
        if (record.name.empty()) table.Reject(id, "has no name");
        if (!record.HasKnownQuality()) table.Reject(id, "has an unknown quality");
        // Items are compared by their first main attribute, so a piece of equipment must have at
        // least one.
        if (record.itemType == ItemsType::装备 && record.attributes.empty()) table.Reject(id, "has no main attribute");
        for (const auto* ids : {&record.attributes, &record.buffids})
            for (int attribute : *ids)
                if (!attributes.contains(attribute))
                    table.Reject(id, fmt::format("names the unknown attribute {}", attribute));
        if (!byId.emplace(id, std::move(record)).second) table.Reject(id, "is given twice");
    }
    return byId;
}

/// Returns false for an id that is no currency.
bool GrantCurrency(int id, int size) {
    switch (id) {
        case item_id::kExperience:
            // Without a game manager the experience is dropped. The result is still true, so that
            // `AddItem` does not go on to look the id up in the table.
            if (GameManager::instance) GameManager::instance->AddExp(size);
            return true;
        case item_id::kGems: SetInfo::Gem_Free(SaturatingAdd(SetInfo::Gem_Free(), size)); return true;
        case item_id::kCoins:
            // While a hero exists, coins go to his own count. Otherwise they go straight to the
            // saved free coins.
            if (auto hero = PlayerController::_instance)
                hero->Coin_Count(SaturatingAdd(hero->Coin_Count(), size));
            else
                SetInfo::Coin_Free(SaturatingAdd(SetInfo::Coin_Free(), size));
            return true;
        default: return false;
    }
}

auto FindById(std::vector<OwnedItem>& items, int id) {
    // The projection dereferences each entry, so the list must hold no null pointers. The first
    // match wins.
    return std::ranges::find(items, id, &Equipment::id);
}

}  // namespace

void EquipmentManager::Init(const engine::TextAsset& equipmentTable, const engine::TextAsset& attributeTable) {
    attributes = attributeTable.Parse<AttributeData>().data;
    // Comes before the equipment, whose attribute ids are checked against it. `InitBag` comes
    // last, as restoring items needs both tables.
    AttributeDic = IndexAttributes(attributes, attributeTable);
    EquipmentDic = IndexEquipment(equipmentTable, AttributeDic);
    InitBag();
}

const Equipment* EquipmentManager::GetEquipmentDataByID(int id) {
    auto found = EquipmentDic.find(id);
    return found == EquipmentDic.end() ? nullptr : &found->second;
}

std::optional<Attribute> EquipmentManager::GetAttributeByID(int id) {
    auto found = AttributeDic.find(id);
    if (found == AttributeDic.end()) return std::nullopt;
    return found->second.Copy();
}

void EquipmentManager::AddItem(int id, int size, int level) {
    // Currencies end here, so they raise no `OnItemUpdate` and reach neither `ListenBag` nor the
    // item counts.
    if (id < kLowestItemId || GrantCurrency(id, size)) return;
    const Equipment* definition = GetEquipmentDataByID(id);
    if (!definition) return engine::LogError("Cannot grant item {}: the equipment table lacks it", id);

    // Materials merge into their one stack and `level` is not used for them. Equipment gets a new
    // bag record on each grant.
    if (definition->itemType == ItemsType::装备碎片) {
        if (auto stack = FindById(materialsInBag, id); stack != materialsInBag.end())
            (*stack)->size = SaturatingAdd((*stack)->size, size);
        else
            materialsInBag.emplace_back(definition->Clone())->size = size;
        SaveBag_Mat();
    } else if (definition->itemType == ItemsType::装备) {
        equipmentInBag.emplace_back(NewItem(*definition, level))->size = size;
        SaveBag_Equ();
    }
    // Announced after the lists are changed and saved, so listeners see the new state.
    OnItemUpdate(definition->icon_Name, int(definition->quality));
    GameManager::ListenBag(id, size);
    add_Item_Game(int(definition->quality), id, size);
    if (id == item_id::kStone) add_Stone_count = SaturatingAdd(add_Stone_count, size);
}

// With the number 5, a piece of equipment arrives once at level 5, while a material arrives five
// times at level 1.
void EquipmentManager::AddReward(int id, int number) {
    if (item_id::IsEquipment(id))
        AddItem(id, 1, number);
    else
        AddItem(id, number, 1);
}

void EquipmentManager::MinusItem(int id, int size) {
    const Equipment* definition = GetEquipmentDataByID(id);
    if (!definition) return engine::LogError("Cannot spend item {}: the equipment table lacks it", id);

    if (definition->itemType == ItemsType::装备碎片) {
        // When there is no such stack nothing is spent or counted, but the list is still saved and
        // the change announced.
        if (auto stack = FindById(materialsInBag, id); stack != materialsInBag.end()) {
            (*stack)->size = engine::SaturatingSub((*stack)->size, size);
            // Must precede the erase, which invalidates `stack`.
            cost_Item_Game(int((*stack)->quality), id, size);
            if ((*stack)->size <= 0) materialsInBag.erase(stack);
        }
        SaveBag_Mat();
    } else if (definition->itemType == ItemsType::装备) {
        // Looks only in the bag, so a worn item with the same id is left alone. One record goes,
        // whatever `size` is.
        if (auto item = FindById(equipmentInBag, id); item != equipmentInBag.end()) {
            cost_Item_Game(int((*item)->quality), id, size);
            equipmentInBag.erase(item);
        }
        SaveBag_Equ();
    }
    OnItemUpdate("", 0);
    if (id == item_id::kStone) cost_Stone_count = SaturatingAdd(cost_Stone_count, size);
}

int EquipmentManager::GetMatSize(int id) {
    auto stack = FindById(materialsInBag, id);
    // A missing stack counts as 0, so callers can compare the result directly with a cost.
    return stack == materialsInBag.end() ? 0 : (*stack)->size;
}

bool EquipmentManager::CanAddItem() {
    return EmptyCount() > 0;
}

int EquipmentManager::EmptyCount() {
    // Each guide level adds six cells, so level 2 gives `Guide_Count` + 12. Only bag equipment
    // fills them: materials and worn items take no room.
    int64_t capacity = SetInfo::Guide_Count + int64_t{kCellsPerExpansion} * SetInfo::Guide_Level();
    // `ssize` is signed, so an overfull bag gives a negative number instead of wrapping round to a
    // huge one.
    return engine::ToInt(capacity - std::ssize(equipmentInBag));
}

void EquipmentManager::SortEquipment() {
    // Changes the order in memory only, and the next `SaveBag_Equ` writes it. Bag positions
    // obtained earlier may then point to other items.
    SortItems(equipmentInBag);
}

}  // namespace talvor
