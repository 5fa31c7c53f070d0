#include "core/save/set_info.h"
#include "tests/support/game_test.h"
#include "tests/support/outsider.h"
#include "tests/support/playtester.h"

namespace talvor {
namespace {

/// The game played from an empty save by touch alone.
class PlayThroughTest : public GameTest {
protected:
    void Begin(int weapon = -1) {
        Start();
        player_.emplace(Drive(), weapon);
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
    const engine::FrameRecord::Frame slowest = Drive().SlowestFrames().workProcessor;
    std::printf("%s\n%s\nslowest frame %.1f ms, frame %ld\n", Player().Table().c_str(), Player().Doing().c_str(),
                slowest.seconds * 1000, long(slowest.number));
}

/// The whole game, on three seeds, each with one of the three weapons: to the ending, and on until every room is
/// open. Every new room is a fair fight, and something new comes at least every twenty minutes.
class LongPlayThroughTest : public PlayThroughTest, public testing::WithParamInterface<int> {
protected:
    /// The weapons take turns along the seeds.
    static int Weapon() { return (GetParam() - 1) % 3; }
};

/// Seeds 1, 2 and 3, or those that TALVOR_LONG_SEEDS names, as "4-12" or "1,5,9": to see how widely the games
/// spread before trusting a change of the tables.
std::vector<int> LongSeeds() {
    std::vector<int> seeds;
    std::istringstream named(std::getenv("TALVOR_LONG_SEEDS") ? std::getenv("TALVOR_LONG_SEEDS") : "1-3");
    for (std::string part; std::getline(named, part, ',');) {
        int first = 0, last = 0;
        const int read = std::sscanf(part.c_str(), "%d-%d", &first, &last);
        for (int seed = std::max(first, 1); read >= 1 && seed <= (read == 2 ? last : first) && seeds.size() < 100;
             ++seed)
            seeds.push_back(seed);
    }
    return seeds.empty() ? std::vector{1, 2, 3} : seeds;
}

TEST_P(LongPlayThroughTest, ReachesTheEndingAndOpensEveryRoom) {
    constexpr double kLongest = 24 * 3600, kSoonestEnding = 3 * 3600, kLatestEnding = 8 * 3600, kLongestLull = 1200;
    constexpr int kFewestVolleys = 2, kMostVolleys = 10;
    constexpr double kShortestBoss = 15, kLongestBoss = 120, kStandingStill = 180, kSlowestFrame = 0.008;
    options.seed = GetParam();
    Begin(Weapon());
    // The save as he came to each boss or elite, to see later how a fight there goes, and what standing still
    // before a boss would do.
    struct LeaderRoom {
        int room;
        bool boss;
        std::filesystem::path save;
    };
    std::vector<LeaderRoom> leaderRooms;
    Player().onLeaderRoom = [&](int room, bool boss) {
        const auto copy = std::filesystem::path(options.saveDir) / fmt::format("leader-{}.db", room);
        engine::Outsider(std::filesystem::path(options.saveDir) / "save.db")
            .Run(fmt::format("VACUUM INTO '{}'", copy.string()));
        leaderRooms.push_back({room, boss, copy});
    };
    const bool done = Player().PlayUntil(
        [&] { return Player().SawEnding() && Playtester::OpenRooms() + 1 == int(Playtester::Road().size()); },
        kLongest);
    const double slowest = Drive().SlowestFrames().workProcessor.seconds;
    const double ending = Player().EndingAt(), lull = Player().LongestLull(ending), lulls = Player().LongestLull(),
                 opened = Player().Seconds();
    std::vector<Playtester::Arrival> arrivals = Player().Arrivals();
    const bool sawEnding = Player().SawEnding();
    const std::string doing = Player().Doing();
    const auto restore = [&](const std::filesystem::path& copy) {
        Quit();
        const auto save = std::filesystem::path(options.saveDir) / "save.db";
        for (const char* journal : {"-wal", "-shm", "-journal"}) std::filesystem::remove(save.string() + journal);
        std::filesystem::copy_file(copy, save, std::filesystem::copy_options::overwrite_existing);
        Start();
    };
    // Each boss or elite as he came to it: the fight, and for a boss whether standing still before it is death.
    for (const LeaderRoom& leader : leaderRooms) {
        SCOPED_TRACE(fmt::format("room {}", leader.room));
        restore(leader.save);
        Playtester fighter(Drive(), Weapon());
        const double fought = fighter.FightBefore(leader.room, kLongestBoss);
        // A boss is a fair fight as he comes to it. The princess's guards are not: they hold the ending back for hours
        // after her room opens. An elite, in the middle of its pack, is timed for the table, but he may come back to
        // it as to the pack's middle, when he has outgrown the pack.
        if (leader.boss && leader.room != Playtester::kEndingRoom) {
            EXPECT_THAT(fought, testing::AllOf(testing::Ge(kShortestBoss), testing::Le(kLongestBoss)))
                << fighter.Doing();
        }
        for (Playtester::Arrival& arrival : arrivals)
            if (arrival.room == leader.room) arrival.bossSeconds = fought, arrival.bossLost = fought < 0;
        if (!leader.boss) continue;
        restore(leader.save);
        Playtester still(Drive(), Weapon());
        EXPECT_TRUE(still.StandBefore(leader.room, kStandingStill)) << still.Doing();
    }
    std::printf(
        "Seed %d, weapon %d: the ending after %.1f minutes, every room open after %.1f, at most %.1f minutes "
        "without news before it and %.1f in all, the slowest frame %.1f ms:\n%s",
        GetParam(), Weapon(), ending / 60, opened / 60, lull / 60, lulls / 60, slowest * 1000,
        Playtester::Table(arrivals).c_str());
    EXPECT_LE(slowest, kSlowestFrame);
    EXPECT_TRUE(done) << "stuck " << doing;
    EXPECT_TRUE(sawEnding);
    EXPECT_THAT(ending, testing::AllOf(testing::Ge(kSoonestEnding), testing::Le(kLatestEnding)));
    // On the road to the ending; after it, he plays on only to open what is left.
    EXPECT_LE(lull, kLongestLull);
    for (const Playtester::Arrival& arrival : arrivals)
        if (arrival.volleys >= 0) {
            EXPECT_THAT(arrival.volleys, testing::AllOf(testing::Ge(kFewestVolleys), testing::Le(kMostVolleys)))
                << "room " << arrival.room;
        }
}

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongPlayThroughTest, testing::ValuesIn(LongSeeds()));

}  // namespace
}  // namespace talvor
