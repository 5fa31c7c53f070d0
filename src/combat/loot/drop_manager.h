#pragma once

#include <optional>

#include "combat/loot/loot.h"
#include "core/prelude.h"

namespace talvor {

/// The kill event, and the rolls that fill chests.
class DropManager {
public:
    /// An enemy has died. It carries the spawn point's drop id: room id x 100000 + enemy id.
    static inline Event<int> EnemyDieAction;
    RUN_STATICS(EnemyDieAction);

    /// A boss's spawn point was set up. Once a day, the counters of the first `maxBoss` of them are cleared.
    static void InitBossDrop(int id);

    /// Draws a quality by the weights of the current room.
    static int GetWeight(int add);
    /// Two or three pieces, of a quality that the room draws and the boss's level caps.
    static LootList GetBossBoxEquip2(int level);
    /// The best quality in the chest of a boss or elite of that level: green, blue from 5, purple from 10, gold
    /// from 20.
    static int BestQuality(int level);
    /// One or two green pieces.
    static LootList GetEnemyBoxEquip();
    /// The egg, if any, of the boss with that drop id.
    static std::optional<int> getPet(int dropID);
    /// Any weapon, clothes or ring of that quality; each family is as likely as the others.
    static int AnyEquipment(int quality);

    /// The drop rows of the developer's level panel, in their order.
    enum class DeveloperRow { Kill, BossKill, Chest, BossChest };
    /// What that row gives in place of the normal loot. Empty in normal play, and when the row is not set.
    static LootList DeveloperLoot(DeveloperRow row);

    static RandomStream& random();

private:
    static constexpr int maxBoss = 13;
    static inline int bossCount = 0;
    static inline std::optional<RandomStream> random_;
    RUN_STATICS(bossCount, random_);
};

}  // namespace talvor
