// Levelling, its costs and refunds, and composing.
#include <algorithm>

#include "core/save/set_info.h"
#include "engine/core/fault.h"
#include "engine/core/numbers.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {

using engine::SaturatingAdd;
using engine::SaturatingMul;

namespace {

constexpr int kFragmentsPerLevel = 5;
constexpr int kBaseCoinSize = 300;
constexpr int kWeaponClothesCoinSize = 500;

/// The total of a cost that is `step` for the first level-up, twice that for the second, and so on.
int RunningCost(int step, int levels) {
    // Sums 1 to `levels` and multiplies by `step`: three level-ups at a step of 5 cost (1 + 2 + 3)
    // * 5 = 30. The sum is taken in 64 bits because `levels * (levels + 1)` can overflow an int.
    return engine::ToInt(SaturatingMul(int64_t{levels} * (int64_t{levels} + 1) / 2, step));
}

// Adds up over several items what their levels have cost. `materialID` is that of the last item
// above level 1, and stays 0 when there was none.
struct Refund {
    int materialID = 0, materials = 0, coins = 0;

    // An item at level n has had n - 1 level-ups. At level 4 with a `CoinSize` of 300 it returns
    // 30 fragments and 600 * 6 = 3600 coins, the sum of the prices 600, 1200 and 1800.
    void Add(const Equipment& item) {
        if (item.level <= 1) return;
        auto coinsOf = item.CoinSize > kBaseCoinSize ? EquipmentManager::coinWeaponClothes : EquipmentManager::coinBase;
        materialID = item.MatID;
        materials = SaturatingAdd(materials, EquipmentManager::matSize(item.level - 1));
        coins = SaturatingAdd(coins, coinsOf(item.level - 1));
    }
};

std::vector<Attribute> LevelOneValues(const std::vector<int>& ids) {
    std::vector<Attribute> values;
    // `at` throws for an unknown id. `Init` has checked the ids of the equipment table against
    // this dictionary.
    for (int id : ids) values.push_back(EquipmentManager::AttributeDic.at(id).Copy());
    return values;
}

// `level` is the level before the growth. `values` runs parallel to `ids`, and `at` throws if it
// is shorter.
void GrowValues(const std::vector<int>& ids, std::vector<Attribute>& values, int level) {
    for (size_t i = 0; i < ids.size(); ++i) {
        const Attribute& table = EquipmentManager::AttributeDic.at(ids[i]);
        Attribute& own = values.at(i);
        // The first growth starts from the table's value, whatever the item holds, and later ones
        // build on the item's own value.
        float from = level == 1 ? table.value : own.value;
        switch (table.growthType) {
            case GrowthType::add: own.value = from + table.percent; break;
            // Each step adds the same share of the table's value: 100 at 0.1 becomes 110, 120,
            // 130.
            case GrowthType::multiply: own.value = from + table.value * table.percent; break;
            case GrowthType::multiplyCurry:
                // This growth compounds: 100 at 0.1 becomes 110, 121, 133.1. The two forms are
                // equal in algebra but can round differently as floats, so merging them may change
                // values.
                own.value = level == 1 ? from + from * table.percent : from * (1 + table.percent);
                break;
            case GrowthType::none: break;
        }
        own.type = table.type;
    }
}

// Must run before `Grow`, because both costs are computed from the item's current level.
void PayForLevel(const Equipment& item) {
    EquipmentManager::MinusItem(item.MatID, EquipmentManager::GetMatCount(item));
    int price = EquipmentManager::GetCoinCount(item);
    auto resource = UXMTool::CoinKind(price);
    SetInfo::Cost_Coin(price);
    UXMTool::UploadCommonChange(commonChiangedEnum::个人装备面板_升级装备_消耗, resource, false, price);
}

}  // namespace

OwnedItem EquipmentManager::NewItem(const Equipment& definition, int level) {
    OwnedItem item = definition.Clone();
    // Fills the value lists that `Grow` works on and sets level 1, so a requested `level` of 1 or
    // less gives a level-1 item.
    ResetEquipment(*item);
    while (item->level < level) Grow(*item);
    return item;
}

void EquipmentManager::Grow(Equipment& item) {
    GrowValues(item.attributes, item.Attri, item.level);
    GrowValues(item.buffids, item.Addition, item.level);
    // Raised last, since both calls above need the old level to recognise the first growth.
    ++item.level;
}

void EquipmentManager::UpdateItemLevel(BagItemType type, int index, bool free) {
    // The pointer is taken by value, so the item stays alive even if a listener alters the lists
    // when `PayForLevel` announces the spent fragments.
    auto raise = [free](OwnedItem item) {
        if (!item) throw engine::Fault("an empty slot cannot be levelled");
        if (!free) PayForLevel(*item);
        Grow(*item);
    };
    switch (type) {
        case BagItemType::穿戴装备:
            raise(equipmentInClothing.at(index));
            SaveEquipment();
            // Only worn items count towards the hero's bonuses, so the bag case needs no such
            // call.
            UpdatePlayerProperty();
            break;
        case BagItemType::背包装备:
            raise(equipmentInBag.at(index));
            SaveBag_Equ();
            break;
        case BagItemType::背包材料:
            // A material has no values to grow and costs nothing here, whatever `free` says.
            ++materialsInBag.at(index)->level;
            SaveBag_Mat();
            break;
    }
    OnItemUpdate("", 0);
}

int EquipmentManager::GetCoinCount(const Equipment& item) {
    // At a `CoinSize` of 300, going from level 3 to 4 costs 300 * 3 * 2 = 1800. The refund totals
    // in `coinBase` and `coinWeaponClothes` must follow the same formula.
    return SaturatingMul(SaturatingMul(item.CoinSize, item.level), 2);
}

int EquipmentManager::GetMatCount(const Equipment& item) {
    return SaturatingMul(item.level, kFragmentsPerLevel);
}

bool EquipmentManager::CanUpLevel() {
    auto affordable = [](const OwnedItem& item) {
        return item && SetInfo::Coin_Count() >= GetCoinCount(*item) && GetMatSize(item->MatID) >= GetMatCount(*item);
    };
    auto worthWearing = [](const OwnedItem& item) {
        // `ShowArraw` needs somewhere to put the slot, but only its answer matters here.
        int slot = -1;
        return ShowArraw(*item, slot) && CanWear(*item);
    };
    return std::ranges::any_of(equipmentInClothing, affordable) || std::ranges::any_of(equipmentInBag, worthWearing);
}

void EquipmentManager::DownEquipment(const Equipment& item, const RefundCallback& callback) {
    Refund refund;
    refund.Add(item);
    // The id comes from the item rather than from `refund`, which leaves it at 0 for a level-1
    // item.
    if (callback) callback(item.MatID, refund.materials, refund.coins);
    SaveBag_Equ();
}

void EquipmentManager::ResetEquipment(Equipment& item) {
    item.level = 1;
    item.Attri = LevelOneValues(item.attributes);
    item.Addition = LevelOneValues(item.buffids);
}

int EquipmentManager::matSize(int levels) {
    return RunningCost(kFragmentsPerLevel, levels);
}

int EquipmentManager::coinBase(int levels) {
    // The step is the price of the first level-up, and the factor 2 matches the doubling in
    // `GetCoinCount`.
    return RunningCost(2 * kBaseCoinSize, levels);
}

int EquipmentManager::coinWeaponClothes(int levels) {
    return RunningCost(2 * kWeaponClothesCoinSize, levels);
}

void EquipmentManager::ComposeEquipment(std::vector<int> index, int equiID, int equiID1,
                                        const RefundCallback& callBack) {
    Refund refund;
    // The removal runs inside `ReportChange` so that its snapshots are taken around it.
    ReportChange(equiCauseEnum::个人装备面板_合成_消耗, false, [&] {
        // From the highest position down, so that the lower ones stay valid.
        std::ranges::sort(index, std::greater{});
        // With `index` {3, 0, 0} and `equiID` 0, bag position 3 goes first, then worn slot 0, then
        // bag position 0. The equal numbers are interchangeable, as both items are removed either
        // way.
        for (int position : index) {
            if (position == equiID || position == equiID1) {
                (position == equiID ? equiID : equiID1) = -1;  // The same number again is a bag position.
                // Empties the slot and keeps the item just long enough to count its refund. A slot
                // that is already empty adds nothing.
                if (OwnedItem item = std::exchange(equipmentInClothing.at(position), nullptr)) refund.Add(*item);
            } else {
                refund.Add(*equipmentInBag.at(position));
                equipmentInBag.erase(equipmentInBag.begin() + position);
            }
        }
    });
    // Runs before the save, so whatever the callback puts into the bag is written too.
    if (callBack) callBack(refund.materialID, refund.materials, refund.coins);
    SaveBag_Equ();
}

bool EquipmentManager::CanCompose() {
    return std::ranges::any_of(equipmentInBag, [](const OwnedItem& item) {
        auto same = [&](const OwnedItem& other) { return other && other->id == item->id; };
        // The count includes `item` itself, so one in the bag and two worn are enough. Three worn
        // ones alone are not, because the search starts from the bag.
        auto held = std::ranges::count_if(equipmentInBag, same) + std::ranges::count_if(equipmentInClothing, same);
        // Divine, the highest quality, composes into nothing.
        return item->quality != EquipmentQuality::黑 && item->quality != EquipmentQuality::仙 && held >= kComposeInputs;
    });
}

void EquipmentManager::CompoundItem(int materialIndex) {
    // Granting may sort the list, and spending may remove the stack from it.
    OwnedItem stack = materialsInBag.at(materialIndex);
    if (stack->TargetID < item_id::kCoins) return;
    AddItem(stack->TargetID, 1, 1);
    // Finds the stack by id, so it does not matter if the grant has moved it within the list.
    MinusItem(stack->id, stack->CompoundCount);
    SaveBag_Equ();
    SaveBag_Mat();
    OnItemUpdate("", 0);
}

}  // namespace talvor
