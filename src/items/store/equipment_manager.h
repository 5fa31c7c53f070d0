#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/run_statics.h"
#include "items/store/equipment.h"

namespace engine {
struct TextAsset;
}

namespace talvor {

enum class equiCauseEnum : int;

/// The store of items: the equipment and attribute tables, and what the player holds in the bag, the material list and
/// the six worn slots. It saves what it changes, and turns the worn items into the hero's equipment bonuses. It does
/// not check that the player can pay or has room: its callers do. A position outside its list is a fault.
class EquipmentManager {
public:
    static inline std::map<int, Equipment> EquipmentDic;
    static inline std::map<int, Attribute> AttributeDic;
    static inline std::vector<Attribute> attributes;  ///< In table order.
    RUN_STATICS(EquipmentDic, AttributeDic, attributes);

    static inline std::vector<OwnedItem> equipmentInBag;
    static inline std::vector<OwnedItem> materialsInBag;  ///< One stack for each id.
    static inline std::array<OwnedItem, slot::kCount> equipmentInClothing;
    /// Stone gained and spent since the last analytics report, which clears them.
    static inline int add_Stone_count = 0, cost_Stone_count = 0;
    RUN_STATICS(equipmentInBag, materialsInBag, equipmentInClothing, add_Stone_count, cost_Stone_count);

    /// Items have changed: the icon name and quality of one that was granted, otherwise "" and 0.
    static inline engine::Event<const std::string&, int> OnItemUpdate;
    /// The slot that has changed; -1 while no weapon is worn.
    static inline engine::Event<int> OnEquipItem;
    /// The hero's bonuses were recomputed.
    static inline engine::Event<> OnPropertyChanged;
    static inline engine::Event<> OnPetChanged;
    RUN_STATICS(OnItemUpdate, OnEquipItem, OnPropertyChanged, OnPetChanged);

    /// Loads the tables "Equipment" and "Attributes" and restores the player's items. A malformed table or a duplicate
    /// id throws a `DataError`.
    static void Init(const engine::TextAsset& equipmentTable, const engine::TextAsset& attributeTable);
    /// Null for an id that the table lacks. The record lasts until the next `Init`.
    static const Equipment* GetEquipmentDataByID(int id);
    static std::optional<Attribute> GetAttributeByID(int id);

    // Granting and spending. An id that the table lacks changes nothing and is logged.

    /// Grants `size` of a material, a currency or experience, or one piece of equipment at `level`.
    static void AddItem(int id, int size, int level);
    /// Grants a reward held as a pair: the number is the level of a piece of equipment, and the count of anything else.
    static void AddReward(int id, int number);
    /// Spends `size` of a material, or removes the first bag record with that id.
    static void MinusItem(int id, int size);
    static int GetMatSize(int id);
    static bool CanAddItem();
    /// Free bag cells; negative when the bag is over its capacity.
    static int EmptyCount();
    static void SortEquipment();

    // Saving.

    static constexpr const char* key_bag_qeu_new = "Talvor_Bag_Equipment_str";
    static constexpr const char* key_bag_mat = "Talvor_Bag_Material";
    static constexpr const char* key_equip = "Talvor_Equipment";
    /// The bag in its earlier form, read once.
    static constexpr const char* key_bag_qeu = "Talvor_Bag_Equipment";

    /// Restores the three lists; a new player gets the three white weapons. What is damaged is reported and left out.
    static void InitBag();
    static void SaveBag_Equ();
    /// Also sorts the material list, after writing it.
    static void SaveBag_Mat();
    static void SaveEquipment();

    // Levels.

    using RefundCallback = std::function<void(int materialID, int materialCount, int coins)>;

    /// Raises the item at `index` of its list by one level.
    static void UpdateItemLevel(BagItemType type, int index, bool free);
    /// The coins and the fragments that the item's next level costs.
    static int GetCoinCount(const Equipment& item);
    static int GetMatCount(const Equipment& item);
    /// A worn item's next level can be paid for, or the bag holds something better that the hero may wear.
    static bool CanUpLevel();
    /// Tells `callback` what the item's levels have cost, and saves the bag. The item stays as it is.
    static void DownEquipment(const Equipment& item, const RefundCallback& callback);
    /// Back to level 1. The caller saves.
    static void ResetEquipment(Equipment& item);
    /// What the first `levels` level-ups consume: fragments, coins at a `CoinSize` of 300, and at one of 500.
    static int matSize(int levels);
    static int coinBase(int levels);
    static int coinWeaponClothes(int levels);

    // Wearing.

    /// The kind that each slot takes.
    static constexpr std::array tp{EquipmentType::武器, EquipmentType::衣服, EquipmentType::戒指,
                                   EquipmentType::戒指, EquipmentType::宠物, EquipmentType::宠物};

    /// The slots for a bag record, and the first of them (-1 when there is none).
    static std::vector<int> GetPartIDs(int bagIndex);
    static int GetPartID(int bagIndex);
    /// The slot's previous item goes to the bag. Neither the slot's kind nor `CanWear` is checked.
    static void EquipItem(int bagIndex, int slot);
    static void UnEquipItem(int slot);
    /// Puts a new level-1 item into the slot, in place of whatever it holds.
    static void EquipmentByData(int id, int slot);
    /// The hero level, counted from 0, that the item's quality asks for.
    static int GetWearLevel(const Equipment& item);
    static bool CanWear(const Equipment& item);
    /// Whether the item beats what it would replace, by their first main attributes. `slot` is where it would go, or
    /// -1.
    static bool ShowArraw(const Equipment& item, int& slot);
    /// The item's first main value less that of the slot's item.
    static float GetAttributePoor(const Equipment& item, int slot);
    /// Sums the worn items' attributes into the `Equi_` fields of `PlayerMessage`.
    static void UpdatePlayerProperty();

    // Composing.

    /// Removes the inputs of a compose and tells `callBack` the refund of their levels. `index` holds a bag position or
    /// a slot for each input; `equiID` and `equiID1` are the slots among them, or -1. The caller grants the result and,
    /// when an input was worn, saves the worn slots and recomputes the bonuses.
    static void ComposeEquipment(std::vector<int> index, int equiID, int equiID1, const RefundCallback& callBack);
    /// Whether three of one piece below black quality are held, in the bag and worn together.
    static bool CanCompose();
    /// Turns part of the stack at that position of the material list into its target item.
    static void CompoundItem(int materialIndex);

    // Item counts for analytics.

    struct UXMEquip {
        /// Equipment by quality, the four fragments, small keys, big keys, stone.
        std::array<int, 15> data{};

        /// As the JSON text of a `UXMmsg`.
        std::string ToStringArray() const;
        UXMEquip operator-(const UXMEquip& before) const;
    };

    struct UXMmsg {
        int 普通装备 = 0, 精良装备 = 0, 稀有装备 = 0, 史诗装备 = 0, 传奇装备 = 0, 神圣装备 = 0, 不朽装备 = 0,
            仙品装备 = 0;
        int 武器碎片 = 0, 衣服碎片 = 0, 戒指碎片 = 0, 宠物碎片 = 0;
        FIELDS(普通装备, 精良装备, 稀有装备, 史诗装备, 传奇装备, 神圣装备, 不朽装备, 仙品装备, 武器碎片, 衣服碎片,
               戒指碎片, 宠物碎片);
    };

    /// Before, after and the difference: around a change on a screen, and around a visit to a room or an island.
    static UXMEquip old_ui, currend_ui, changed_ui;
    static UXMEquip old_lv, currend_lv, changed_lv;
    /// Gained and spent since the game started, and held when it quits.
    static UXMEquip add_game, cost_game, currend_game;

    static UXMEquip GetEquipmensMessage();
    static void SetUIStart();
    static void SetUIEnd();
    static void SetLevelStart();
    static void SetLevelEnd();
    static void SetGameEnd();
    static void add_Item_Game(int quality, int id, int size);
    static void cost_Item_Game(int quality, int id, int size);
    /// Makes `change` between `SetUIStart` and `SetUIEnd`, and reports the three snapshots as gained or spent.
    static void ReportChange(equiCauseEnum cause, bool gained, const std::function<void()>& change);

private:
    /// An owned item with attribute values of its own.
    static OwnedItem NewItem(const Equipment& definition, int level);
    static void Grow(Equipment& item);
    static void RestoreBag();
    static void RestoreWorn();
    static void AnnounceWorn(int slot);
};

}  // namespace talvor
