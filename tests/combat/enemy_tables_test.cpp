/*
 * Checks the enemy tables by their effect in the game: how a monster grows with its level, what
 * the rooms hold and in which order they get harder, whether each enemy attacks, and how many
 * coins it drops. The growth is tested on a bare Monster; the rest needs a running game, and the
 * tests that stage enemies also need the emptied arena.
 */
#include <set>

#include "combat/spawning/monster_info.h"
#include "tests/combat/arena_test.h"

namespace talvor {
namespace {

TEST(MonsterTest, GrowsByLevelAndSaturates) {
    Monster monster;
    monster.Level(3);
    EXPECT_EQ(std::tuple(monster.Hp, monster.Attack, monster.Exp), std::tuple(2053, 61, 14));
    monster.Level(10);
    EXPECT_EQ(std::pair(monster.Percent_Hp, monster.Percent_Attack), std::pair(1.25f, 1.35f));
    monster.Level(2000);
    EXPECT_EQ(std::tuple(monster.Hp, monster.Attack, monster.Exp), std::tuple(INT64_MAX, INT64_MAX, INT32_MAX));
    // Going back from level 2000 gives the plain value again, so a level is worked out afresh and
    // not added to the last one.
    monster.Level(1);
    EXPECT_EQ(monster.Hp, 600);
}

using EnemyTablesTest = ArenaTest;

TEST_F(EnemyTablesTest, TheRoomsHoldWhatTheStoryNeedsAndGrowHarderAlongTheWay) {
    StartPlaying();
    Wait(1);
    const auto point = [](int room, int index) { return Room(room).enemyPos.at(index)->Get<EnemySpwaner>(); };
    // The index is the room's id, so the first entry says that room 0 has no spawn points.
    const std::array counts{0u, 13u, 17u, 2u, 2u, 20u, 16u, 1u, 21u, 21u, 25u, 2u, 26u, 26u, 21u, 1u, 1u};
    for (size_t room = 0; room < counts.size(); ++room)
        EXPECT_EQ(Room(int(room)).enemyPos.size(), counts[room]) << room;
    EXPECT_EQ(point(2, 0)->dropID, 201017);
    EXPECT_EQ(point(6, 0)->dropID, 601019);
    EXPECT_EQ(point(16, 0)->dropID, 1601029);
    EXPECT_EQ(point(11, 0)->dropID, 1101010);
    EXPECT_EQ(point(11, 1)->dropID, 1101016);

    // The rooms with a pack never grow easier along the road; a boss's room may stand above those after it.
    int level = 1;
    for (int room : {1,  2,  17, 7,  3,  8,  9,  6,  15, 16, 14, 13, 5,  10, 11, 4, 12,
                     18, 33, 25, 21, 23, 24, 22, 26, 30, 31, 28, 20, 29, 32, 19, 27}) {
        SCOPED_TRACE(room);
        // Three spawn points or fewer mark a boss's room: room 11 with its 2 is one, room 1 with
        // its 13 is not.
        const bool boss = Room(room).enemyPos.size() <= 3;
        EXPECT_GE(Room(room).unlockLevel, level);
        // A boss's room does not raise the bar. After a pack at level 5 and a boss at 9, the next
        // pack needs only 5.
        if (!boss) level = Room(room).unlockLevel;
        EXPECT_EQ(point(room, 0)->enemyType == EnemyType::boss, boss);
        for (Ref<Object> place : Room(room).enemyPos)
            EXPECT_LT(Distance(place->Position(), Room(room).roomPosition), 20);
    }
}

TEST_F(EnemyTablesTest, EveryEnemyOfTheTableComesToBlows) {
    EnterArena();
    GMLevelPanel::invincible = true;
    std::set<std::string> bodies;
    for (const EnemyMessage& record : Load<TextAsset>("Enemies")->Parse<EnemyMsgs>().enemies) {
        SCOPED_TRACE(record.enemyID);
        bodies.insert(record.modelName);
        const bool boss = record.attackType == EnemyAttackType::boss;
        // Bosses are staged as elites here, and the others with the default rank.
        const Ref<EnemySpwaner> point = Stage(record.enemyID, 7, boss ? EnemyType::elite : EnemyType::def);
        const Ref<Enemy> enemy = point->enemy;
        EXPECT_TRUE(WaitUntil([&] { return enemy->mStatus == Enemy::enemyStatus::attack; }, 3));
        Wait(3);
        point->DestoryEnemy();
    }
    // Several records may share a model, so this counts the distinct bodies and not the enemies.
    EXPECT_EQ(bodies.size(), 18u);
}

TEST_F(EnemyTablesTest, CoinsGoByRankAndLevel) {
    EnterArena();
    // The coins are settled as soon as the enemy is spawned, so no wait is needed. They grow
    // faster than the level: 50 at level 5, but 325 at level 12.
    EXPECT_EQ(Stage(1001, 19, EnemyType::def, 5)->drop_Coin, 50);
    EXPECT_EQ(Stage(1001, 19, EnemyType::def, 12)->drop_Coin, 325);
    EXPECT_EQ(Stage(1001, 19, EnemyType::elite, 10)->drop_Coin, 1300);
    EXPECT_EQ(Stage(1001, 19, EnemyType::boss, 10)->drop_Coin, 37750);
}

}  // namespace
}  // namespace talvor
