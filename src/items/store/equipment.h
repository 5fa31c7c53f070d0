#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "items/store/item_types.h"

namespace talvor {

/// A record of the attribute table, or one live value of an owned item.
struct Attribute {
    int id = 0;       ///< 0 never names a real attribute.
    float value = 0;  ///< In the table: at item level 1.
    AttributeType type = AttributeType::攻击力;
    int nameID = 0;  ///< A `LanguageKey`.
    GrowthType growthType = GrowthType::multiply;
    float percent = 0.1f;  ///< The growth step.
    FIELDS(id, value, type, nameID, growthType, percent);

    Attribute Copy() const { return *this; }
};

struct Equipment;
/// An item that the player holds, shared between the store and the screen that shows it. Null for an empty slot.
using OwnedItem = std::shared_ptr<Equipment>;

/// A record of the equipment table, an owned piece of equipment, or a stack of a material.
struct Equipment {
    int id = -1;
    int level = 1;
    int size = 1;                              ///< The count of a stack.
    std::string icon_Name;                     ///< The sprite is "Bag/" + this.
    std::vector<std::string> name, describes;  ///< By language index.
    float percent = 0.04f;
    ItemsType itemType = ItemsType::装备;
    int TargetID = 0;       ///< What a material compounds into; below 10000, nothing.
    int CompoundCount = 5;  ///< How many of it that takes.
    int MatID = 0;          ///< The fragment that levelling consumes, and that refunds and splits give back.
    int MatSize = 0;
    int CoinSize = 0;  ///< The coin factor of levelling, refunds and splits.
    EquipmentType equipmentType = EquipmentType::None;
    EquipmentQuality quality = EquipmentQuality::白;
    WeaponType weaponType = WeaponType::Light;
    std::vector<int> attributes;      ///< Ids of the main attributes.
    std::vector<Attribute> Attri;     ///< Their values on an owned item; empty in the table.
    std::vector<int> buffids;         ///< Ids of the extra attributes.
    std::vector<Attribute> Addition;  ///< Their values on an owned item; empty in the table.
    int skillID = 0;                  ///< An `ActiveSkillData`; 0 for none.
    int maxLevel = 0;
    bool inbag = false;
    FIELDS(id, level, size, icon_Name, name, describes, percent, itemType, TargetID, CompoundCount, MatID, MatSize,
           CoinSize, equipmentType, quality, weaponType, attributes, Attri, buffids, Addition, skillID, maxLevel,
           inbag);

    /// The name and the description in the current language.
    std::string equName() const;
    std::string Describes() const;
    /// The path of the icon's sprite.
    std::string IconPath() const { return "Bag/" + icon_Name; }

    /// A copy that shares nothing with this record.
    OwnedItem Clone() const { return std::make_shared<Equipment>(*this); }
    /// Negative when this item is listed before `other`: higher quality first, then lower id, then higher level.
    int CompareTo(const Equipment& other) const;
    bool HasKnownQuality() const { return int(quality) >= 0 && int(quality) < kQualityCount; }
};

/// Into the order of `Equipment::CompareTo`.
void SortItems(std::vector<OwnedItem>& items);

/// The equipment table, and the saved form of the material list and the worn slots.
struct EquipmentData {
    std::vector<Equipment> data;
    FIELDS(data);
};

struct AttributeData {
    std::vector<Attribute> data;
    FIELDS(data);
};

struct EquData {
    int id = 0;
    int level = 0;
    FIELDS(id, level);
};

/// The saved form of the bag.
struct EquDataArray {
    std::vector<EquData> datas;
    FIELDS(datas);
};

}  // namespace talvor
