/*
 * Plays the opening of the game the way a player does, by walking, tapping buttons and waiting for
 * panels. One group makes a first kill with each starting weapon and restarts, one lets an unarmed
 * hero die twice, and one walks a prepared veteran to the first boss and follows its countdown.
 * Saved values are prepared before play starts, and managers are looked up afresh after a restart
 * because the game builds them again.
 */
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "engine/text/world_text.h"
#include "tests/combat/arena_test.h"
#include "tests/world/story_test.h"
#include "world/map/room_model.h"

namespace talvor {
namespace {

/// Plays with one of the three weapons that a new player finds in his bag.
class FirstFightTest : public ArenaTest, public testing::WithParamInterface<int> {
protected:
    /// Steers towards the nearest enemy, standing still while one is in reach, until the condition holds.
    bool FightUntil(const std::function<bool()>& done, float seconds) {
        // The condition is asked before each short step, and at the deadline the loop simply ends.
        for (const float end = Clock::Time() + seconds; Clock::Time() < end && !done();) {
            // He also waits while another panel covers the game or no enemy is left; the search
            // for the nearest below needs a list that is not empty.
            if (Hero().targetEnemy || TopPanel() != "GamePanel" || AllWithTag("Enemy").empty()) {
                Wait(0.2f);
                continue;
            }
            const auto away = [](const Object* enemy) { return Distance(enemy->Position(), Hero().Position()); };
            // The nearest enemy is chosen anew for each step of 0.2 seconds, so he follows enemies
            // that move.
            const Vec3 way = std::ranges::min(AllWithTag("Enemy"), {}, away)->Position() - Hero().Position();
            Walk({way.x, way.z}, 0.2f);
        }
        // Asked once more, so that a condition met during the last step still counts after the
        // time has run out.
        return done();
    }
};

TEST_P(FirstFightTest, AKillsCoinsAndExperienceAreStillThereAfterARestart) {
    StartPlaying();
    Tap("GamePanel/Bt_Group/Button_Bag");
    Wait(0.5f);
    // The parameter serves both as the cell in the bag and as the expected weapon type, so the new
    // player's bag must list its weapons in the order of that enumeration.
    Tap(fmt::format("EquPanel/Body/Scroll/Content/Equipment/Cell{}", GetParam()));
    Wait(0.5f);
    Tap("EquiMsgPanel/Card/Window/Buttons/Equip");
    while (TopPanel() != "GamePanel") Back();
    ASSERT_EQ(int(Hero().weaponType), GetParam());
    const int64_t coinsBefore = SetInfo::Coin_Count();

    Walk({0, 1}, 6.5f);
    ASSERT_EQ(GameManager::instance->currentRoom(), 1);
    ASSERT_TRUE(FightUntil([] { return GameManager::instance->Experience > 0; }, 15));
    // Coins arrive later than the experience, since they have to be picked up, so they get a wait
    // of their own.
    ASSERT_TRUE(FightUntil([&] { return SetInfo::Coin_Count() > coinsBefore; }, 10));

    const auto progress = [] {
        return std::tuple(SetInfo::Coin_Count(), GameManager::instance->PlayerLevel, GameManager::instance->Experience);
    };
    // The values are copied before the restart; the second call reads the rebuilt game.
    const auto earned = progress();
    Restart();
    EXPECT_EQ(progress(), earned);
}

// The range leaves out its end, so the weapons are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Weapons, FirstFightTest, testing::Range(0, 3),
                         [](const auto& weapon) { return NameOf(WeaponType(weapon.param)); });

using FirstDeathTest = ArenaTest;

TEST_F(FirstDeathTest, AnUnarmedHeroFallsRisesByVideoFallsAgainAndGoesHome) {
    StartPlaying();
    const auto fall = [&] { return WaitUntil([&] { return TopPanel() == "RevivePanel"; }, 120); };
    // He walks only once: after the revival he is still in room 1, where the enemies bring him
    // down again.
    Walk({0, 1}, 8);
    ASSERT_TRUE(fall());
    Wait(0.5f);
    Tap("RevivePanel/Window/Body/Revive");
    // The revival must be complete before the second wait, or the first panel could pass for the
    // second fall.
    ASSERT_TRUE(WaitUntil([] { return !Hero().isdie; }, 8));
    EXPECT_EQ(GameManager::instance->currentRoom(), 1);

    ASSERT_TRUE(fall());
    Wait(0.5f);
    Tap("RevivePanel/Window/Body/Home");
    Wait(5);
    EXPECT_EQ(GameManager::instance->currentRoom(), 0);
    EXPECT_EQ(Hero().curryHp, Hero().maxHP);
}

/// A veteran with coins to spare, who walks and pays his way to the first boss.
class FirstBossTest : public StoryTest {
protected:
    // Found through the map on each call, so it stays usable across a restart.
    static EnemySpwaner& Point() { return *MapManager::instance->rooms.at(17)->enemyPos.at(0)->Get<EnemySpwaner>(); }
    // The label may not exist yet or may be switched off; both read as no countdown.
    static std::string Countdown() {
        const Ref<WorldText> label = Point().meshText;
        return label && label->Owner().ActiveInScene() ? label->Value() : "";
    }
    /// Reads what the keepers of the rooms on the way have to say.
    bool WalkToTheBoss() {
        for (const int room : {1, 2, 17}) {
            const Vec3 middle = MapManager::instance->rooms.at(room)->Position();
            const auto there = [&] {
                // Room 17 also counts as reached once its boss stands or its countdown shows, even
                // away from the middle.
                return From(middle) < 1 || (room == 17 && (Point().enemy || !Countdown().empty()));
            };
            // Approach stops at the goal or when someone starts to talk. Up to three talks per
            // room are read and the walk resumed; a fourth, or a stop without any talk, fails.
            for (int talks = 0; !Approach(middle, [&] { return Talking() || there(); }) || !there(); ++talks) {
                if (!Talking() || talks == 3) return false;
                Read();
            }
        }
        return true;
    }
    /// He wears a weapon, walks there and fells the boss.
    void FellTheBoss() {
        // Written into the save before play starts: coins for the bridges, attack enough to fell
        // the boss quickly and health to outlast it.
        Prepare([] {
            SetInfo::Coin_Free(5000);
            SetInfo::Attack(3e5f);
            SetInfo::HP_Max(100'000'000);
        });
        StartPlaying();
        Tap("GamePanel/Bt_Group/Button_Bag");
        Wait(0.5f);
        Tap("EquPanel/Body/Scroll/Content/Equipment/Cell0");
        Wait(0.5f);
        Tap("EquiMsgPanel/Card/Window/Buttons/Equip");
        while (TopPanel() != "GamePanel") Back();
        // A failed ASSERT leaves only this helper, so its callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(WalkToTheBoss());
        // The countdown appearing is the sign that the boss has fallen.
        ASSERT_TRUE(Approach(Point().Position(), [] { return !Countdown().empty(); }));
    }
};

TEST_F(FirstBossTest, ItsCountdownGoesOnAcrossARestartUntilItComesBack) {
    ASSERT_NO_FATAL_FAILURE(FellTheBoss());
    EXPECT_LT(SetInfo::Coin_Count(), 5000) << "he paid for two bridges";
    EXPECT_EQ(Countdown(), "Next Boss\r\n05:00");
    Wait(10);
    EXPECT_EQ(Countdown(), "Next Boss\r\n04:50");

    Restart();
    ASSERT_TRUE(WalkToTheBoss());
    const int left = Point().reLifeTimer - Point().GetOfflineTimeToInt();
    // 290 were left before the restart, so fewer must be left now; the lower bound rejects a
    // countdown that jumps ahead.
    EXPECT_LT(left, 290);
    EXPECT_GT(left, 200);
    // With 245 seconds left, for example, the text is 04:05, each part padded to two digits.
    EXPECT_EQ(Countdown(), fmt::format("Next Boss\r\n{:02}:{:02}", left / 60, left % 60));
    EXPECT_FALSE(Point().enemy);
    ASSERT_TRUE(WaitUntil([] { return bool(Point().enemy); }, float(left + 2)));
    EXPECT_EQ(Countdown(), "");
}

TEST_F(FirstBossTest, AClockSetBackBeforeItsFallStartsItsWaitAgain) {
    ASSERT_NO_FATAL_FAILURE(FellTheBoss());
    Quit();
    // The recorded fall now lies a year in the future. Taken at face value that would add
    // 31,536,000 seconds to the wait, but the full 300 must start again.
    options.now = options.now.AddSeconds(-365 * 86'400);
    Prepare([] {});
    StartPlaying();
    ASSERT_TRUE(WalkToTheBoss());
    EXPECT_EQ(Countdown(), "Next Boss\r\n05:00") << "not a year";
    ASSERT_TRUE(WaitUntil([] { return bool(Point().enemy); }, float(Point().reLifeTimer + 2)));
}

}  // namespace
}  // namespace talvor
