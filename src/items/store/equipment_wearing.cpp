// The worn slots, and the bonuses that they give the hero.
#include <algorithm>
#include <cmath>
#include <variant>

#include "combat/hero/player_message.h"
#include "core/save/set_info.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {

namespace {

using enum AttributeType;
using Sheet = PlayerMessage;

/// Whether each item's value counts with its fraction, or is truncated before it is added.
enum Adding { kValue, kWhole };

struct Bonus {
    AttributeType type;
    Adding adding;
    std::variant<float*, int*, bool*> field;
};

// UpdatePlayerProperty stores one sum for each row, so a field needs a single row: of two, the
// later would overwrite the earlier. An attribute type without a row, such as 宠物攻击, adds nothing.
constexpr Bonus kBonuses[] = {
    {攻击力, kValue, &Sheet::Equi_Attack},
    {血量, kValue, &Sheet::Equi_HP_Max},
    {暴击, kValue, &Sheet::Equi_Crit},
    {暴击伤害, kValue, &Sheet::Equi_Crit_Damage},
    {移动速度, kValue, &Sheet::Equi_Move_Speed},
    {吸血, kValue, &Sheet::Equi_Leech},
    {击杀恢复, kValue, &Sheet::Equi_Hp_Recover_byKill},
    {反弹怪物, kWhole, &Sheet::Equi_Bounce_Enemy},
    {攻击距离, kValue, &Sheet::Equi_Attack_Distance},
    {攻击速度, kValue, &Sheet::Equi_Attack_Speed},
    {子弹数量, kWhole, &Sheet::Equi_Bullet_Size},
    {连发数量, kWhole, &Sheet::Equi_DoubleShoot},
    {对角数量, kWhole, &Sheet::Equi_AngleShoot},
    {附加伤害, kValue, &Sheet::Equi_Add_Damage},
    {秒杀几率, kValue, &Sheet::Equi_Seckill},
    {穿刺, kValue, &Sheet::Equi_Impale},
    {躲避, kValue, &Sheet::Equi_Elude},
    {伤害减免, kWhole, &Sheet::Equi_Miss_Hurt},
    {生命恢复, kWhole, &Sheet::Equi_HP_Recover},
    {金币收益, kValue, &Sheet::Equi_Coin_percent},
    {远程伤害, kWhole, &Sheet::Equi_Damage_Far},
    {近战伤害, kWhole, &Sheet::Equi_Damage_Near},
    {飞行伤害, kWhole, &Sheet::Equi_Damage_Fly},
    {地面伤害, kWhole, &Sheet::Equi_Damage_Ground},
    {Boss伤害, kWhole, &Sheet::Equi_Damage_Boss},
    {小怪伤害, kWhole, &Sheet::Equi_Damage_Enemy},
    {增加攻击, kValue, &Sheet::Equi_Attack_percent},
    {追踪敌人, kValue, &Sheet::Equi_TraceEnemy},
    {攻击速度加成, kValue, &Sheet::Equi_Attack_Speed_percent},
    {生命越低伤害越高, kValue, &Sheet::Equi_LifeConverAttack},
    {生命上限加成, kValue, &Sheet::Equi_HP_Max_percent},
    {两侧弹道, kWhole, &Sheet::Equi_SidesShoot},
    {后方弹道, kWhole, &Sheet::Equi_BackShoot},
    {子弹抗性, kValue, &Sheet::Equi_Minus_BulletHurt},
    {水晶剑气, kWhole, &Sheet::Equi_Talvor_Size},
    {恶魔斩击, kWhole, &Sheet::Equi_Knife_Size},
};

void Store(float* field, float sum) {
    *field = sum;
}

void Store(int* field, float sum) {
    *field = engine::ToInt(sum);
}

// Any positive sum sets the flag. In a kWhole row a lone 0.5 has already been truncated to 0 and
// leaves it off.
void Store(bool* field, float sum) {
    *field = sum > 0;
}

/// The equipment parts that no attribute feeds.
void ClearUnfedBonuses() {
    Sheet::Equi_HP_Recover_percent = Sheet::Equi_Leech_percent = Sheet::Equi_Hp_Recover_byKill_percent = 0;
    Sheet::Equi_Attack_Distance_percent = Sheet::Equi_Miss_Hurt_percent = Sheet::Equi_Add_Damage_percent = 0;
    Sheet::Equi_Move_Speed_percent = Sheet::Equi_Minus_TrggerHurt_percent = 0;
    Sheet::Equi_Equipment_Addition = Sheet::Equi_Bounce_Wall = 0;
    Sheet::Equi_Minus_TrggerHurt = 0;
}

// Slots come in ascending order, which decides the one that GetPartID returns and the one that
// ShowArraw tries first. The list is empty for a kind that has no slot.
std::vector<int> SlotsFor(const Equipment& item) {
    std::vector<int> slots;
    for (int slot = 0; slot < slot::kCount; ++slot)
        if (EquipmentManager::tp[slot] == item.equipmentType) slots.push_back(slot);
    return slots;
}

/// The user properties that hold the id and level of what is worn in a slot; none for other kinds.
std::pair<const char*, const char*> PlaceProperties(EquipmentType kind, int slot) {
    switch (kind) {
        case EquipmentType::武器: return {"weapon_id", "weapon_level"};
        case EquipmentType::衣服: return {"armor_id", "armor_level"};
        case EquipmentType::戒指:
            return slot == slot::kLeftRing ? std::pair{"left_ring_id", "left_ring_level"}
                                           : std::pair{"right_ring_id", "right_ring_level"};
        case EquipmentType::宠物:
            return slot == slot::kLeftPet ? std::pair{"left_pet_id", "left_pet_level"}
                                          : std::pair{"right_pet_id", "right_pet_level"};
        // The null name makes EquipItem skip the user properties.
        default: return {nullptr, nullptr};
    }
}

}  // namespace

std::vector<int> EquipmentManager::GetPartIDs(int bagIndex) {
    return SlotsFor(*equipmentInBag.at(bagIndex));
}

int EquipmentManager::GetPartID(int bagIndex) {
    std::vector<int> slots = GetPartIDs(bagIndex);
    return slots.empty() ? -1 : slots.front();
}

// Swaps a bag item with whatever the slot holds. With A, B, C in the bag, B chosen and X worn, the
// bag becomes A, B, C, X and then A, C, X. The slot is not compared with the item's kind, so the
// caller has to pass one that fits, as GetPartIDs gives.
void EquipmentManager::EquipItem(int bagIndex, int slot) {
    OwnedItem item = equipmentInBag.at(bagIndex);
    if (OwnedItem previous = std::exchange(equipmentInClothing.at(slot), item)) equipmentInBag.push_back(previous);
    // The replaced item was added at the end, so bagIndex still points at the chosen one.
    equipmentInBag.erase(equipmentInBag.begin() + bagIndex);
    // The item moved between two lists saved under separate keys, so both are written; with one
    // alone it would be doubled or lost on the next start.
    SaveEquipment();
    SaveBag_Equ();

    if (item->equipmentType == EquipmentType::宠物) OnPetChanged();
    if (const auto [id, level] = PlaceProperties(item->equipmentType, slot); id) {
        UXMTool::Set_Customize_Int(id, item->id);
        UXMTool::Set_Customize_Int(level, item->level);
    }
    AnnounceWorn(slot);
}

void EquipmentManager::UnEquipItem(int slot) {
    // An empty slot adds nothing to the bag, but the saves and announcements below still run.
    if (OwnedItem previous = std::exchange(equipmentInClothing.at(slot), nullptr)) equipmentInBag.push_back(previous);
    SaveEquipment();
    SaveBag_Equ();
    AnnounceWorn(slot);
    OnPetChanged();
}

void EquipmentManager::EquipmentByData(int id, int slot) {
    const Equipment* definition = GetEquipmentDataByID(id);
    if (!definition || definition->itemType != ItemsType::装备)
        return engine::LogError("Cannot wear item {}: the equipment table has no such equipment", id);
    // The item worn here before is replaced and does not go to the bag.
    equipmentInClothing.at(slot) = NewItem(*definition, 1);
    SaveBag_Equ();
    SaveEquipment();
    AnnounceWorn(slot);
}

// The bonuses are summed first, so that whatever reacts to the two calls after it reads the new
// ones.
void EquipmentManager::AnnounceWorn(int slot) {
    UpdatePlayerProperty();
    OnItemUpdate("", 0);
    // -1 tells that the weapon slot is empty, whichever slot has changed.
    OnEquipItem(equipmentInClothing[slot::kWeapon] ? slot : -1);
}

// Qualities below gold have no level requirement, hence 0.
int EquipmentManager::GetWearLevel(const Equipment& item) {
    bool pet = item.equipmentType == EquipmentType::宠物;
    switch (item.quality) {
        case EquipmentQuality::金: return pet ? SetInfo::Pet_Level_1 : SetInfo::Equip_Level_1;
        case EquipmentQuality::红: return pet ? SetInfo::Pet_Level_2 : SetInfo::Equip_Level_2;
        case EquipmentQuality::黑: return pet ? SetInfo::Pet_Level_3 : SetInfo::Equip_Level_3;
        case EquipmentQuality::仙: return pet ? SetInfo::Pet_Level_4 : SetInfo::Equip_Level_4;
        default: return 0;
    }
}

bool EquipmentManager::CanWear(const Equipment& item) {
    return SetInfo::PlayerLevel() >= GetWearLevel(item);
}

// Tells whether the item would improve on what is worn, and sets slot to the place. An empty slot
// wins at once. Otherwise the first slot whose first attribute has the same type decides alone: if
// the left ring is of another type and the right one has 5, an offered 8 gives true with slot 3.
bool EquipmentManager::ShowArraw(const Equipment& item, int& slot) {
    std::vector<int> candidates = SlotsFor(item);
    for (int candidate : candidates) {
        slot = candidate;
        if (!equipmentInClothing[slot]) return true;
    }
    const Attribute* offered = item.Attri.empty() ? nullptr : &item.Attri.front();
    for (int candidate : candidates) {
        slot = candidate;
        // The slot is filled here, because the loop above returns at the first empty one.
        const Attribute& worn = equipmentInClothing[slot]->Attri.at(0);
        if (offered && worn.type == offered->type) return worn.value < offered->value;
    }
    // A kind with one slot has nowhere else to go; of two unlike rings, neither is the one to replace.
    slot = candidates.size() == 1 ? candidates.front() : -1;
    return false;
}

float EquipmentManager::GetAttributePoor(const Equipment& item, int slot) {
    const OwnedItem& worn = equipmentInClothing.at(slot);
    // Subtracts the first attributes without comparing their types. An empty slot counts as 0, so
    // 12 gives 3 against a worn 9 and 12 against nothing.
    return item.Attri.at(0).value - (worn ? worn->Attri.at(0).value : 0);
}

void EquipmentManager::UpdatePlayerProperty() {
    std::vector<Attribute> worn;
    for (const OwnedItem& item : equipmentInClothing) {
        if (!item) continue;
        worn.insert(worn.end(), item->Attri.begin(), item->Attri.end());
        worn.insert(worn.end(), item->Addition.begin(), item->Addition.end());
    }
    // One attribute with id 0 drops the whole update: the earlier bonuses stay and
    // OnPropertyChanged is not called.
    if (std::ranges::count(worn, 0, &Attribute::id) > 0) return;

    // Each sum starts from 0, so a repeated call does not add twice and the bonus of a removed
    // item falls away. Two items with 1.6 each give 1 + 1 = 2 in a kWhole row and 3.2 in a kValue
    // row.
    for (const Bonus& bonus : kBonuses) {
        float sum = 0;
        for (const Attribute& attribute : worn)
            if (attribute.type == bonus.type)
                sum += bonus.adding == kWhole ? std::trunc(attribute.value) : attribute.value;
        std::visit([sum](auto* field) { Store(field, sum); }, bonus.field);
    }
    ClearUnfedBonuses();
    OnPropertyChanged();
}

}  // namespace talvor
