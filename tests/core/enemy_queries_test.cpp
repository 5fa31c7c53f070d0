/*
 * Checks how the game manager finds enemies around a point, by range and by chance. Tests set out
 * tagged marks along a line and query the manager directly. GetEnemy leaves its finds in the
 * manager's list, nearest first, and GetRandomEnemy draws from that list, so a search must come
 * before a draw.
 */
#include <map>

#include "combat/hero/player_message.h"
#include "core/run/game_manager.h"
#include "tests/support/game_test.h"

namespace talvor {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// No frame runs once the marks stand, so they need be no more than tagged objects.
struct EnemyQueriesTest : GameTest {
    void SetUp() override { StartPlaying(); }
    static GameManager& Manager() { return *GameManager::instance; }

    Ref<Object> Mark(float distance) const {
        const Ref<Object> mark = NewObject("Mark");
        mark->Position(kPoint + kRight * distance);
        mark->Tag("Enemy");
        return mark;
    }

    const Vec3 kPoint{0, 0, -500};
};

TEST_F(EnemyQueriesTest, EachHasItsOwnRangeAndPassesOverTheDeadAndTheHidden) {
    EXPECT_FALSE(Manager().GetEnemy(kPoint, true));
    EXPECT_FALSE(Manager().GetRandomEnemy(3));

    const float reach = PlayerMessage::Attack_Distance();
    ASSERT_LT(reach, 14);
    const Ref<Object> atPetRange = Mark(15), atReach = Mark(reach), near = Mark(-2);
    Mark(15.1f);
    // The new tag replaces "Enemy", which is how a dead one is told apart.
    Mark(1)->Tag("Finish");
    Mark(1)->Active(false);

    EXPECT_EQ(Manager().GetEnemy(kPoint, true), near);
    EXPECT_THAT(Manager().enemis, ElementsAre(near, atReach));
    EXPECT_EQ(Manager().GetEnemy(kPoint, false), near);
    EXPECT_THAT(Manager().enemis, ElementsAre(near, atReach, atPetRange));
    // Given a plain radius, the search leaves out the mark at exactly 15, which the pet's range
    // above includes.
    EXPECT_THAT(Manager().GetEnemy(kPoint, 15.0f), UnorderedElementsAre(near, atReach));
}

TEST_F(EnemyQueriesTest, ARandomEnemyIsAmongTheNearestAndMostOftenTheFirst) {
    for (float distance : {5, 4, 3, 2, 1}) Mark(distance);
    Manager().GetEnemy(kPoint, false);
    const auto draws = [&](int size) {
        std::map<float, int> byDistance;
        for (int i = 0; i < 3000; ++i) ++byDistance[Manager().GetRandomEnemy(size)->Position().x];
        return byDistance;
    };
    EXPECT_EQ(draws(2).at(1), 3000);
    EXPECT_EQ(draws(3).rbegin()->first, 3);
    // In 30 percent of draws the nearest is taken outright, and the rest are shared among three,
    // which gives it about 1600 of 3000.
    EXPECT_NEAR(draws(3).at(1), 3000 * (0.3 + 0.7 / 3), 120);
    EXPECT_EQ(draws(99).size(), 5);
}

}  // namespace
}  // namespace talvor
