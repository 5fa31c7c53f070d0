/*
 * Checks what the game reports about a player and when, from attribution events and user
 * properties to the averages kept of ad revenue. The fixture starts the reporting managers without
 * any screens, and Restart moves the clock on by the given seconds, so a test can cross midnight
 * or skip weeks. Reports are read back with TakeCalls and TakeEvents, which hand over what has
 * gathered since the last time, so an expected list also proves that nothing else was sent. Tests
 * of saved state rely on preferences outliving the restart.
 */
#include "core/save/set_info.h"
#include "engine/assets/text_asset.h"
#include "items/store/equipment_manager.h"
#include "platform/services/services.h"
#include "shop/ads/ecpm_tool.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/facebook_manager.h"
#include "shop/analytics/upload_tool.h"
#include "shop/analytics/uxm_tool.h"
#include "shop/wheel/lucky_roll.h"
#include "tests/support/saved_run.h"

namespace talvor {
namespace {

using namespace testing;

constexpr double kDay = 86'400;

class AnalyticsTest : public SavedRunTest {
protected:
    void Boot() override {
        NewObject("Attribution")->Add<AdjustManager>();
        UploadTool::Init();
        AdjustManager::Instance->Init();
    }

    /// The values of the attribution events since this was last asked.
    std::vector<int> TakeEvents() {
        // An event is named by the place of its token in the settings. The token is what follows
        // the first space of the call; one that is not in the list gives the list's size, which no
        // expectation matches by accident.
        const std::vector<std::string>& tokens = platform::Settings().eventTokens;
        std::vector<int> values;
        for (const std::string& call : TakeCalls("attribution"))
            values.push_back(int(std::ranges::find(tokens, call.substr(call.find(' ') + 1)) - tokens.begin()));
        return values;
    }
};

TEST_F(AnalyticsTest, TheFirstRunIsANewDayWithAGentleWheelAndReportsItselfOnce) {
    EXPECT_TRUE(UploadTool::IsNewDay && UploadTool::FirstDay && UploadTool::In24Hour());
    std::vector<int> schedule = SetInfo::RoleIds();
    // The first day's schedule has 16 entries and opens with a fixed six; the schedule of a later
    // day has 10.
    ASSERT_EQ(schedule.size(), 16u);
    EXPECT_THAT(std::span(schedule).first(6), ElementsAre(1, 0, 1, 0, 2, 0));
    EXPECT_THAT(TakeCalls("analytics"), AllOf(SizeIs(4), Each(StartsWith("SetUserOnce"))));
    world->RunFor(3.1f);
    EXPECT_THAT(TakeEvents(), ElementsAre(184));

    SetInfo::FreeCoinCount(5);
    Restart(3600);
    world->RunFor(4);
    EXPECT_FALSE(UploadTool::IsNewDay);
    EXPECT_TRUE(UploadTool::FirstDay);
    // An hour away plus 3.1 and 4 seconds of play make 3607 whole seconds since the first start.
    EXPECT_EQ(UploadTool::TimeLenght(), 3607);
    EXPECT_EQ(SetInfo::FreeCoinCount(), 5);
    EXPECT_EQ(SetInfo::RoleIds(), schedule);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AnalyticsTest, ANewDayResetsCountersAndSpendingMilestones) {
    SetInfo::FreeCoinCount(5);
    SetInfo::EnemyDropCount(3);
    SetInfo::Cost_Coin(12'000);
    SetInfo::Cost_Coin(1);
    EXPECT_THAT(TakeEvents(), ElementsAre(49, 50));

    // Fifteen hours reach the next calendar day but not the end of the first 24 hours, so IsNewDay
    // and In24Hour hold together while FirstDay does not.
    Restart(15 * 3600);
    EXPECT_TRUE(UploadTool::IsNewDay && !UploadTool::FirstDay && UploadTool::In24Hour());
    EXPECT_EQ(SetInfo::FreeCoinCount() + SetInfo::EnemyDropCount() + SetInfo::Coin_Used_Today(), 0);
    EXPECT_EQ(SetInfo::RoleIds().size(), 10u);
    SetInfo::Cost_Coin(1000);
    // 65 was sent by the restart and 49 by the new spending: the day's total began again at 0, so
    // 1000 coins reach the first milestone a second time.
    EXPECT_THAT(TakeEvents(), ElementsAre(65, 49));

    Restart(28 * kDay);
    EXPECT_THAT(TakeEvents(), ElementsAre(68));
    Restart(kDay);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AnalyticsTest, PlayTimeReportsOnlyTheHighestBracketAndRollsOverAtANewDay) {
    // The stored total jumps to 95 minutes, and a minute of play makes the manager look at it. 184
    // is the first run's own report, as in the first test.
    Prefs::SetInt("TalvorPlay_GameTimeLength", 95 * 60);
    world->RunFor(61);
    EXPECT_THAT(TakeEvents(), ElementsAre(83, 73, 76, 184));

    Restart(kDay);
    // The old day's 5700 seconds plus the 61 just played, 5761 in all, have moved to the longer
    // timer.
    EXPECT_EQ(Prefs::GetFloat("TalvorPlay_timer48Hours"), 95 * 60 + 61);
    Prefs::SetInt("TalvorPlay_GameTimeLength", 30 * 60);
    world->RunFor(1);
    EXPECT_THAT(TakeEvents(), ElementsAre(65, 79, 77));
}

TEST_F(AnalyticsTest, SeriesEndWhereTheirEventsDoAndAreMirroredByName) {
    NewObject("Social")->Add<FacebookManager>();
    AdjustManager::Instance->SendStart();
    world->RunFor(1);
    // Both pairs straddle the end of a series: two calls give one event in the social log. Sending
    // the enum's end value adds nothing there.
    for (const int level : {49, 50}) AdjustManager::Instance->PlayerLevelUp(level);
    for (const int task : {99, 100}) AdjustManager::Instance->TaskFinished(task);
    AdjustManager::Send(AdJustEventEnum::end);
    EXPECT_THAT(TakeCalls("social"), ElementsAre("Initialize", "ActivateApp", "LogAppEvent 1_star_lv50_act",
                                                 "LogAppEvent 1_mission_lv100_act"));
}

TEST_F(AnalyticsTest, AnAdValueWindowReportsWhileItsAverageHoldsAndSurvivesARestart) {
    // The fifth value is 0 and event 249 still comes, as the earlier 40s hold the average up; a
    // second 0 ends it. With a restart and a new EcpmTool after each value, the window has to come
    // from the save.
    const std::pair<double, int> cases[] = {{40, 0}, {40, 0}, {40, 1}, {40, 1}, {0, 1}, {0, 0}};
    for (const auto& [value, reports] : cases) {
        NewObject("Windows")->Add<EcpmTool>()->AddEcpm(value);
        EXPECT_EQ(std::ranges::count(TakeEvents(), 249), reports);
        Restart();
    }

    const std::string key = EcpmTool::eventNames().back();
    // This record claims four values but holds one, with its index at 3. The next AddEcpm has to
    // cope with the short list and leaves four places, the missing ones as zeros.
    Prefs::SetString(key, R"({"valueCount":4,"index":3,"values":[1]})");
    NewObject("Windows")->Add<EcpmTool>()->AddEcpm(1);
    EXPECT_THAT(FromJson<ECPMData>(Prefs::GetString(key)).values, ElementsAre(1, 0, 0, 0));
}

TEST_F(AnalyticsTest, EventsReachTheirMethodsWithTheirTexts) {
    TakeCalls("analytics");
    SetInfo::GameMusic(false);
    SetInfo::Coin_Free(300);
    UXMTool::UploadUXMEvent(UXMEventType::设置_修改后音乐按钮状态, "ignored");
    UXMTool::UploadUXMEvent(UXMEventType::基本模块_游戏启动);
    // A value outside the enum reaches the error log with its text, and no analytics call is made.
    UXMTool::UploadUXMEvent(UXMEventType(40), "lost");
    UXMTool::UploadUXMEvent(UXMEventType::签到, UXMTool::Fields(3, "金币", 1.5f, true));
    UXMTool::UploadCommonChange(commonChiangedEnum::关卡解锁, UXMTool::CoinKind(500), false, 500);
    // Semicolons part the fields of this report, because a list such as {a,b} has commas of its
    // own.
    UXMTool::UploadEquipmentChange(equiCauseEnum::装备转盘_获得, true, "{a,b}", "{c}", "{d}", 0);
    EXPECT_THAT(
        TakeCalls("analytics"),
        ElementsAre("settings music_status,2", StartsWith("SetUserString current_version "), "sign_in 3,金币,1.5,1",
                    "common_change 2,22,2,500,0", "equipment_chips_change 8;1;{a,b};{c};{d};0"));
    EXPECT_TRUE(log.Has("40-->lost"));
}

TEST_F(AnalyticsTest, TheLogoutReportLeavesOutTotalsOfARunWithoutItems) {
    EquipmentManager::Init(*Load<TextAsset>("Equipment"), *Load<TextAsset>("Attributes"));
    EquipmentManager::add_game = {};  // Filling the bag at start-up counts as a gain.
    SetInfo::Coin_Free(300);
    SetInfo::Coin_Paied(50);
    SetInfo::Crit(0.25f);
    TakeCalls("analytics");
    UXMTool::UploadUXMEvent(UXMEventType::基本模块_游戏登出);
    // Free and paid coins are added, 300 + 50, and a rate of 0.25 is sent as 25 percent. The 21
    // calls are the report without item totals.
    EXPECT_THAT(TakeCalls("analytics"),
                AllOf(SizeIs(21), IsSupersetOf({"SetUserInt current_coin 350", "SetUserInt attribute_critical_rate 25",
                                                "SetUserInt attribute_critical_damage 200"})));

    EquipmentManager::AddItem(10100, 5, 1);
    UXMTool::UploadUXMEvent(UXMEventType::基本模块_游戏登出);
    EXPECT_THAT(TakeCalls("analytics").back(), AllOf(StartsWith("AddUserEquipment get_"), HasSubstr("\"武器碎片\":5")));
}

TEST_F(AnalyticsTest, AWheelScheduleIsHalfPlainAndFavoursLowTiers) {
    std::array<int, 5> tiers{};
    for (int schedule = 0; schedule < 2000; ++schedule)
        for (const int tier : LuckyRoll::GetIds()) ++tiers.at(tier);
    // 2000 schedules make 20,000 places. Tier 0 takes exactly 10,000, so its share is not left to
    // chance; the other half is drawn at about 80, 13, 6 and 1 percent, with slack wide enough for
    // random swings.
    const auto about = [](int count, int slack) { return AllOf(Gt(count - slack), Lt(count + slack)); };
    EXPECT_THAT(tiers, ElementsAre(10'000, about(8000, 150), about(1300, 120), about(600, 80), about(100, 40)));
}

}  // namespace
}  // namespace talvor
