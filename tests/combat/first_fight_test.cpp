#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "tests/combat/arena_test.h"

namespace talvor {
namespace {

/// Plays with one of the three weapons that a new player finds in his bag.
class FirstFightTest : public ArenaTest, public testing::WithParamInterface<int> {
protected:
    /// Steers towards the nearest enemy, standing still while one is in reach, until the condition holds.
    bool FightUntil(const std::function<bool()>& done, float seconds) {
        for (const float end = Clock::Time() + seconds; Clock::Time() < end && !done();) {
            if (Hero().targetEnemy || TopPanel() != "GamePanel" || AllWithTag("Enemy").empty()) {
                Wait(0.2f);
                continue;
            }
            const auto away = [](const Object* enemy) { return Distance(enemy->Position(), Hero().Position()); };
            const Vec3 way = std::ranges::min(AllWithTag("Enemy"), {}, away)->Position() - Hero().Position();
            Walk({way.x, way.z}, 0.2f);
        }
        return done();
    }
};

TEST_P(FirstFightTest, AKillsCoinsAndExperienceAreStillThereAfterARestart) {
    StartPlaying();
    Tap("GamePanel/Bt_Group/Button_Bag");
    Wait(0.5f);
    Tap(fmt::format("EquPanel/Body/Scroll/Content/Equipment/Cell{}", GetParam()));
    Wait(0.5f);
    Tap("EquiMsgPanel/Card/Window/Buttons/Equip");
    while (TopPanel() != "GamePanel") Back();
    ASSERT_EQ(int(Hero().weaponType), GetParam());
    const int64_t coinsBefore = SetInfo::Coin_Count();

    Walk({0, 1}, 6.5f);
    ASSERT_EQ(GameManager::instance->currentRoom(), 1);
    ASSERT_TRUE(FightUntil([] { return GameManager::instance->Experience > 0; }, 15));
    ASSERT_TRUE(FightUntil([&] { return SetInfo::Coin_Count() > coinsBefore; }, 10));

    const auto progress = [] {
        return std::tuple(SetInfo::Coin_Count(), GameManager::instance->PlayerLevel, GameManager::instance->Experience);
    };
    const auto earned = progress();
    Restart();
    EXPECT_EQ(progress(), earned);
}

INSTANTIATE_TEST_SUITE_P(Weapons, FirstFightTest, testing::Range(0, 3),
                         [](const auto& weapon) { return NameOf(WeaponType(weapon.param)); });

using FirstDeathTest = ArenaTest;

TEST_F(FirstDeathTest, AnUnarmedHeroFallsRisesByVideoFallsAgainAndGoesHome) {
    StartPlaying();
    const auto fall = [&] { return WaitUntil([&] { return TopPanel() == "RevivePanel"; }, 120); };
    Walk({0, 1}, 8);
    ASSERT_TRUE(fall());
    Wait(0.5f);
    Tap("RevivePanel/Window/Body/Revive");
    ASSERT_TRUE(WaitUntil([] { return !Hero().isdie; }, 8));
    EXPECT_EQ(GameManager::instance->currentRoom(), 1);

    ASSERT_TRUE(fall());
    Wait(0.5f);
    Tap("RevivePanel/Window/Body/Home");
    Wait(5);
    EXPECT_EQ(GameManager::instance->currentRoom(), 0);
    EXPECT_EQ(Hero().curryHp, Hero().maxHP);
}

}  // namespace
}  // namespace talvor
