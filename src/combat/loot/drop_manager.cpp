/*
 * Rolls the equipment and eggs for chests and clears the boss counters. An equipment id is family
 * base + 100 * variant + quality, the form that `AnyEquipment` builds and the two chest rolls rely
 * on.
 */
#include "combat/loot/drop_manager.h"

#include "combat/spawning/enemy_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "items/store/item_types.h"
#include "tools/gm_drop.h"
#include "tools/gm_level_panel.h"

namespace talvor {
namespace {

struct Family {
    int base, variants;
};
constexpr std::array<Family, 3> kFamilies{{{item_id::kWeapons, 3}, {item_id::kClothes, 3}, {item_id::kRings, 6}}};
constexpr int kGreen = int(EquipmentQuality::绿);
constexpr int kEggKinds = 4;

// Three times in ten there is one more.
int PieceCount(int least) {
    // The draw is 0 to 9, and 7, 8 and 9 add one.
    return least + (Random::Range(0, 10) >= 7);
}

}  // namespace

void DropManager::InitBossDrop(int id) {
    if (SetInfo::BossDrop() > 0) return;
    SetInfo::SetBossDropCount(id, 0);
    // The thirteenth boss sets the flag, and later calls then return at the top.
    if (++bossCount == maxBoss) SetInfo::BossDrop(1);
}

int DropManager::BestQuality(int level) {
    // Each threshold reached adds one step: level 12 gives green + 2.
    return kGreen + (level >= 5) + (level >= 10) + (level >= 20);
}

int DropManager::GetWeight(int /*add*/) {
    return EnemyManager::dropmsg.GetDropLevel(GameManager::instance->currentRoom());
}

LootList DropManager::GetBossBoxEquip2(int level) {
    LootList pieces(PieceCount(2));
    for (Loot& piece : pieces) {
        // A draw below green is raised to it, and one above the level's best is lowered.
        piece.id = AnyEquipment(std::clamp(GetWeight(0), kGreen, BestQuality(level)));
        Log("Boss掉落{}", piece.id);
    }
    return pieces;
}

LootList DropManager::GetEnemyBoxEquip() {
    LootList pieces(PieceCount(1));
    for (Loot& piece : pieces) {
        piece.id = AnyEquipment(kGreen);
        Log("小怪掉落{}", piece.id);
    }
    return pieces;
}

std::optional<int> DropManager::getPet(int dropID) {
    // With a count of 0 or 1 the egg is certain. After that, 51 to 99 give none, which leaves a
    // chance of 51 in 100.
    if (SetInfo::GetBossDropCount(dropID) > 1 && Random::Range(0, 100) > 50) return std::nullopt;
    const int egg = item_id::Egg(0, Random::Range(0, kEggKinds));
    Log("Boss掉落宠物{}", egg);
    return egg;
}

int DropManager::AnyEquipment(int quality) {
    const Family& family = kFamilies.at(random().Range(0, int(kFamilies.size())));
    return family.base + 100 * random().Range(0, family.variants) + quality;
}

LootList DropManager::DeveloperLoot(DeveloperRow row) {
    // Callers take an empty list as the sign to make the normal roll.
    if (!GameManager::InDeveloperMode() || !GMLevelPanel::_instance) return {};
    return GMLevelPanel::_instance->掉落控制.at(size_t(row))->GetDrop();
}

RandomStream& DropManager::random() {
    // Created at the first draw, with a seed from the global generator.
    if (!random_) random_.emplace(Random::Range(0, INT32_MAX));
    return *random_;
}

}  // namespace talvor
