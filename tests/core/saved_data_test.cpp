/*
 * Checks what the saved data does to values on their way in and out: balances that are spent in
 * order, old keys that are migrated, limits, defaults and cool-downs. Most tests set values
 * through SetInfo or TimeManager, call Restart() and read them again, either through the same
 * accessors or directly from Prefs. Reading Prefs pins the exact keys, which have to stay as they
 * are for existing saves to be found.
 */
#include "core/prelude.h"
#include "core/save/game_data.h"
#include "core/save/set_info.h"
#include "core/save/time_manager.h"
#include "tests/support/saved_run.h"

namespace talvor {
namespace {

using testing::ElementsAre;

using SetInfoTest = SavedRunTest;
using TimeManagerTest = SavedRunTest;

// Builds the room table as JSON, with ids from 1 to count, no coins paid in and the same need for
// each room.
std::string Rooms(int count, int need) {
    RoomList list;
    for (int id = 1; id <= count; ++id) list.roomDatas.push_back({id, 0, need});
    return ToJson(list);
}

TEST_F(SetInfoTest, SpendingTakesTheFreeBalanceFirst) {
    // Each case spends 30. With 10 free and 100 paid, the free balance gives 10 and the paid one
    // the other 20, which leaves 0 and 80.
    const struct {
        int64_t free, paid, freeLeft, paidLeft;
    } cases[] = {{50, 100, 20, 100}, {0, 100, 0, 70}, {10, 100, 0, 80}};
    for (const auto& c : cases) {
        SetInfo::Coin_Free(c.free);
        SetInfo::Coin_Paied(c.paid);
        SetInfo::Cost_Coin(30);
        EXPECT_EQ(std::pair(SetInfo::Coin_Free(), SetInfo::Coin_Paied()), std::pair(c.freeLeft, c.paidLeft));
    }
    // The daily total runs on through the three cases: 3 * 30 = 90. Coins and gems are counted
    // apart.
    EXPECT_EQ(SetInfo::Coin_Used_Today(), 90);
    EXPECT_EQ(SetInfo::Gem_Used_Today(), 0);
}

TEST_F(SetInfoTest, ASpendAnnouncesEachStepAndRepeatsTheLast) {
    SetInfo::Gem_Free(10);
    SetInfo::Gem_Paied(100);
    std::string heard;
    const auto listen = [&](auto& event, const char* name) {
        // The name is captured by value, because listen has returned by the time the event fires.
        event.Add([&heard, name](int64_t from, int64_t to) { heard += fmt::format("{} {}>{}, ", name, from, to); });
    };
    listen(SetInfo::OnGemChanged, "all");
    listen(SetInfo::OnFreeGemChanged, "free");
    listen(SetInfo::OnPaiedGemChanged, "paid");
    SetInfo::OnGemUsed.Add([&](int64_t used) { heard += fmt::format("used {}, ", used); });

    SetInfo::Cost_Gem(30);
    // Nothing from the spend after this may appear in heard.
    SetInfo::RemoveListener();
    SetInfo::Cost_Gem(1);
    // The free balance first takes all 30 and drops to -20, the paid one then covers 20, and the
    // free one returns to 0. Listeners therefore see a total of 60 on the way to 80. At the end
    // the last change of each balance is announced again, with the amount used among them.
    EXPECT_EQ(heard,
              "all 110>80, free 10>-20, all 80>60, paid 100>80, all 60>80, free -20>0, "
              "all 60>80, used 30, free -20>0, paid 100>80, ");
}

TEST_F(SetInfoTest, LegacyAmountsMigrateOnceAndOnlyCoinsAreLimited) {
    // Coins exist just under the old integer key, so the first read moves them to the string key
    // and marks the old one with -1. The paid gems already have a string, and the 0 under their
    // old key must not replace it.
    Prefs::SetInt("Talvor_Coin_Count", 500);
    Prefs::SetInt("Talvor_Gem_Paied", 0);
    Prefs::SetString("Talvor_Gem_Paied_str", "7");
    EXPECT_EQ(SetInfo::Coin_Free(), 500);
    EXPECT_EQ(Prefs::GetString("Talvor_Coin_Count_Str"), "500");
    EXPECT_EQ(Prefs::GetInt("Talvor_Coin_Count"), -1);

    SetInfo::Coin_Free(100'000'000'000);
    SetInfo::Gem_Free(100'000'000'000);
    Restart();
    // Coins stop at eleven nines. Gems have no such limit: the 7 paid ones are added to the
    // 100,000,000,000 free ones.
    EXPECT_EQ(SetInfo::Coin_Count(), 99'999'999'999);
    EXPECT_EQ(SetInfo::Gem_Count(), 100'000'000'007);
}

TEST_F(SetInfoTest, AFreshInstallStartsWithTheDefaults) {
    // Flags that start switched off are negated here, so that each entry is true when the default
    // is right.
    const std::pair<const char*, bool> flags[] = {
        {"GameMusic", SetInfo::GameMusic()},
        {"GameSound", SetInfo::GameSound()},
        {"GameVibration", SetInfo::GameVibration()},
        {"ShowMap", SetInfo::ShowMap()},
        {"IsFirstBuy", SetInfo::IsFirstBuy()},
        {"CanGuideSkill", SetInfo::CanGuideSkill()},
        {"CanGuideCompose", SetInfo::CanGuideCompose()},
        {"FreeDropBox", SetInfo::FreeDropBox()},
        {"isNewVersionToUnlockRoom", SetInfo::isNewVersionToUnlockRoom()},
        {"GDRP", !SetInfo::GDRP()},
        {"CanFlying", !SetInfo::CanFlying()},
        {"Shop_VIP", !SetInfo::Shop_VIP()},
    };
    for (const auto& [name, asExpected] : flags) EXPECT_TRUE(asExpected) << name;
    EXPECT_EQ(SetInfo::Quality(), 2);
    EXPECT_EQ(SetInfo::BoxOpenCount(), 1);
    EXPECT_EQ(SetInfo::INSTANCE_Count(), 1);
    EXPECT_EQ(SetInfo::PlayerLevel() + SetInfo::Experience() + SetInfo::Coin_Count() + SetInfo::Gem_Count(), 0);
    EXPECT_TRUE(SetInfo::RoleIds().empty());
}

TEST_F(SetInfoTest, ValuesSurviveARestartUnderTheirKeys) {
    EXPECT_EQ(SetInfo::Transmit(), Vec3(0, 0, 1));
    SetInfo::Transmit({1, 2, 3});
    SetInfo::ShopBoxCount(2);
    // Setting 3 after 2 leaves 2 stored, and the 13 below is stored as 3.
    SetInfo::ShopBoxCount(3);
    SetInfo::BoxPlusCount(13);
    SetInfo::SetBossKillTime(7, 4);
    SetInfo::SetBossDropCount(7, 5);
    SetInfo::SetSkillsLevel(Skilltype::攻击力, 6);
    SetInfo::SetRandomSkill_Level(Skilltype::暴击率, 7);
    SetInfo::Stone_Used_Today(8);
    SetInfo::NewRoomID(9);
    SetInfo::RoleIds({3, 0, 4});
    // A plain variable that is not saved, so the restart clears it.
    SetInfo::FreeRole = true;
    Restart();

    // Keys are not built alike: the kill time has no underscore before the boss id, the drop count
    // has one. The skill keys end in the name of the Skilltype value, so renaming one would lose
    // its saved level.
    const std::pair<const char*, int> saved[] = {
        {"Talvor_ShopBoxCount", 2},     {"Talvor_BoxPlusCount", 3},       {"Talvor_BossKillTime7", 4},
        {"Talvor_BossDropCount_7", 5},  {"Talvor_Skill_Level_攻击力", 6}, {"Talvor_Random_Skill_Level_暴击率", 7},
        {"Talvor_Stone_Used_Today", 8}, {"Talvor_currentRoomID", 9}};
    for (const auto& [key, value] : saved) EXPECT_EQ(Prefs::GetInt(key), value) << key;
    EXPECT_EQ(SetInfo::Transmit(), Vec3(1, 2, 3));
    EXPECT_EQ(Prefs::GetString("Talvor_RoleIds"), "3,0,4");
    EXPECT_FALSE(SetInfo::FreeRole);
    EXPECT_THAT(TakeCalls("analytics"), ElementsAre("SetUserInt max_stage_id 9"));

    // Written straight to Prefs to check the parsing as well, apart from what the setter produced.
    Prefs::SetString("Talvor_RoleIds", "3,5,8");
    EXPECT_THAT(SetInfo::RoleIds(), ElementsAre(3, 5, 8));
}

TEST_F(SetInfoTest, TheRoomListGainsNewerRoomsAndStartsOverWhenDamaged) {
    SetInfo::GetRoom(Rooms(20, 100));
    // Takes an index and not an id: 19 is the room with id 20.
    SetInfo::AddRoomCoin(19, 30);
    Restart();
    // The 20 saved rooms keep their coins and their old need of 100. Rooms 21 to 40 are taken from
    // the new table with 500.
    const std::vector<RoomData> rooms = SetInfo::GetRoom(Rooms(40, 500));
    ASSERT_EQ(rooms.size(), 40u);
    EXPECT_EQ(ToJson(rooms[19]), R"({"id":20,"curry":30,"need":100})");
    EXPECT_EQ(ToJson(rooms[20]), R"({"id":21,"curry":0,"need":500})");

    // The JSON breaks off in the middle of a key. The whole list is then taken from the table, and
    // the damage is logged.
    Prefs::SetString("Talvor_roomList", R"({"roomDatas":[{"id":1,"cur)");
    Restart();
    EXPECT_EQ(SetInfo::GetRoom(Rooms(33, 500)).size(), 33u);
    EXPECT_TRUE(log.Has("Talvor_roomList is damaged"));
}

TEST_F(SetInfoTest, TheGameLevelStaysInTheTableAndDrawsAModelForItsWaves) {
    GameData::Init(*Load<TextAsset>("Levels"));
    // A level past the end is held at the last index, so reading it cannot leave the table.
    SetInfo::Game_Level(1000);
    EXPECT_EQ(SetInfo::Game_Level(), GameData::levels.size() - 1);
    const std::vector<int> model = SetInfo::LevelModel();
    EXPECT_EQ(model.size(), GameData::levels.back().monsters.size() + 1);
    // The model is drawn once and kept; a second read must not draw again.
    EXPECT_EQ(SetInfo::LevelModel(), model);

    // A repeated LevelID, an empty list and a missing list are all refused.
    for (const char* broken : {R"({"levels":[{"LevelID":1},{"LevelID":1}]})", R"({"levels":[]})", "{}"})
        EXPECT_THROW(GameData::Init({"Levels", broken}), DataError) << broken;
    LevelData level;
    // The full-width comma separates numbers too. A list with a trailing comma is refused and
    // leaves the earlier one in place.
    EXPECT_TRUE(level.SetLevelCoins("1，2,3"));
    EXPECT_FALSE(level.SetLevelCoins("4,"));
    EXPECT_EQ(level.GetLevelCoins(), "1,2,3");
}

TEST_F(TimeManagerTest, CoolDownsFollowTheWallClockAcrossRestarts) {
    EXPECT_TRUE(TimeManager::FreeCoin());
    const DateTime claimed = Clock::Now();
    TimeManager::ResetFreeCoin();
    TimeManager::ResetFreeBox_1();
    Restart();
    // Both claims were made at about the same moment: the coin is back after 60 seconds, the box
    // after 360. A clock set back by 500 seconds frees neither.
    const struct {
        double after;
        bool coin, bigBox;
    } cases[] = {{1, false, false},  {59.9, false, false}, {60, true, false},
                 {359, true, false}, {360, true, true},    {-500, false, false}};
    for (const auto& c : cases) {
        Clock::Now(claimed.AddSeconds(c.after));
        EXPECT_EQ(TimeManager::FreeCoin(), c.coin) << c.after;
        EXPECT_EQ(TimeManager::FreeBox_1(), c.bigBox) << c.after;
    }
    // Part seconds are cut off and not rounded: 90.9 becomes 90.
    EXPECT_EQ(TimeManager::GetOfflineTimeToInt(Clock::Now().AddSeconds(-90.9)), 90);
    // A year back: the wait starts again then, not a year later.
    Clock::Now(claimed.AddSeconds(-365 * 86'400));
    EXPECT_FALSE(TimeManager::FreeCoin());
    Clock::Now(Clock::Now().AddSeconds(60));
    EXPECT_TRUE(TimeManager::FreeCoin());

    // With the claim at the top this makes five, after which even an hour's wait brings no free
    // coin. Experience is not held back by them.
    for (int claim = 2; claim <= 5; ++claim) TimeManager::ResetFreeCoin();
    Restart(3600);
    EXPECT_FALSE(TimeManager::FreeCoin());
    EXPECT_TRUE(TimeManager::FreeExp());
}

TEST_F(TimeManagerTest, TheEnemyChestWaitsForGameTime) {
    // Running the world moves this wait, which ends at 45 seconds: 44.9 is too early and 45.1 is
    // enough.
    world->RunFor(44.9f);
    EXPECT_FALSE(TimeManager::EnemyDropBox());
    world->RunFor(0.2f);
    EXPECT_TRUE(TimeManager::EnemyDropBox());
    TimeManager::ResetEnemyDropBox();
    EXPECT_FALSE(TimeManager::EnemyDropBox());
}

}  // namespace
}  // namespace talvor
