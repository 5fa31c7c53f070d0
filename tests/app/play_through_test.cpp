#include "core/save/set_info.h"
#include "tests/support/game_test.h"
#include "tests/support/playtester.h"

namespace talvor {
namespace {

/// The game played from an empty save by touch alone.
class PlayThroughTest : public GameTest {
protected:
    void Begin() {
        Start();
        player_.emplace(Drive());
    }
    Playtester& Player() { return *player_; }

private:
    std::optional<Playtester> player_;
};

TEST_F(PlayThroughTest, TheFirstHalfHourLevelsWithinTwoMinutesAndOpensABridgeWithinFive) {
    Begin();
    EXPECT_TRUE(Player().PlayUntil([] { return SetInfo::PlayerLevel() > 0; }, 120)) << Player().Doing();
    EXPECT_TRUE(Player().PlayUntil([] { return Playtester::OpenRooms() > 1; }, 300 - Player().Seconds()))
        << Player().Doing();
    Player().PlayUntil([] { return false; }, 1800 - Player().Seconds());
    std::printf("%s\n%s\n", Player().Table().c_str(), Player().Doing().c_str());
}

/// The whole game, on three seeds: to the ending, and on until every room is open.
class LongPlayThroughTest : public PlayThroughTest, public testing::WithParamInterface<int> {};

TEST_P(LongPlayThroughTest, ReachesTheEndingAndOpensEveryRoom) {
    constexpr double kLongest = 24 * 3600;
    options.seed = GetParam();
    Begin();
    const bool done = Player().PlayUntil(
        [&] { return Player().SawEnding() && Playtester::OpenRooms() + 1 == int(Playtester::Road().size()); },
        kLongest);
    std::printf("Seed %d, ending after %.1f minutes:\n%s", GetParam(), Player().EndingAt() / 60,
                Player().Table().c_str());
    EXPECT_TRUE(done) << "stuck " << Player().Doing();
}

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongPlayThroughTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace talvor
