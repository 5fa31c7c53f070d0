/*
 * Plays through what interrupts a run: level-ups, death and revival, room changes, review prompts
 * and toasts, and which of them waits for which. The tests act through GameManager, the hero and
 * taps on named buttons, let game time pass, then look at the panel stack, the saved values or the
 * log. Die() and ExpectAliveAt() frame the revival tests: the first ends with RevivePanel open,
 * the second checks where the hero stands and that he can be steered again.
 */
#include "combat/hero/player_controller.h"
#include "core/hud/skill_msg_ui.h"
#include "core/panels/dialog_panel.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "items/chests/chest_manager.h"
#include "items/store/equipment_manager.h"
#include "shop/panels/revivew_tool.h"
#include "tests/support/game_test.h"

namespace talvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct RunStateTest : GameTest {
    void SetUp() override { StartPlaying(); }
    static GameManager& Manager() { return *GameManager::instance; }
    static PlayerController& Hero() { return *PlayerController::_instance; }

    void Die() {
        // The hero moves before the blow, so the place where he falls is not simply the one where
        // he started.
        Drive().Drag({360, 300}, {460, 300}, 0.5f);
        Hero().TakeDamage(Hero().maxHP * 10);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "RevivePanel"; }, 3));
        Wait(0.1f);
    }
    void ExpectAliveAt(Vec3 place) {
        // An offer may open over the HUD after a revival; it is closed here, since it would take
        // the drag below.
        if (TopPanel() == "SupportPanel") Back();
        EXPECT_EQ(TopPanel(), "GamePanel");
        EXPECT_EQ(Hero().curryHp, Hero().maxHP);
        // Height is left out of the comparison: the position is given the y of the expected place.
        EXPECT_LT(Distance(WithY(Hero().Position(), place.y), place), 0.2f);
        // Dragging up the screen walks towards smaller z, so more than one unit of it shows that
        // the controls work again.
        Drive().Drag({360, 300}, {360, 200}, 0.5f);
        EXPECT_LT(Hero().Position().z, place.z - 1);
    }

    const Vec3 kRing{0, 0, 9.7f};
};

TEST_F(RunStateTest, ALevelUpHoldsPlayUntilATapAfterTheFirstSecond) {
    // The first level costs 100, so 4 points are left over. The next one costs 102, and 4 / 102
    // gives the 3.92% read after the restart.
    Manager().AddExp(104);
    Wait(0.5f);
    // This tap comes half a second in and must be ignored; the one after the wait closes the
    // banner.
    Drive().Tap(Vec2(360, 300));
    Wait(2);
    ASSERT_EQ(TopPanel(), "LevelUpPanel");
    EXPECT_TRUE(Manager().IsAniming());
    ExpectTidyScreen();
    Drive().Tap(Vec2(360, 300));
    Wait(0.6f);
    EXPECT_TRUE(Manager().IsPlaying());

    Restart();
    EXPECT_THAT(TextAt("GamePanel/Hero/Rank"), HasSubstr("Lv.2"));
    EXPECT_EQ(TextAt("GamePanel/Hero/Experience/Percent"), "3.92%");
    EXPECT_EQ(EquipmentManager::GetMatSize(item_id::kTalentPoint), 1);
}

TEST_F(RunStateTest, TheLevelUpPanelClosesItselfAndNotWhatCoversIt) {
    Manager().AddExp(100);
    Wait(1.2f);
    Drive().Tap(Vec2(360, 300));
    // The banner has been tapped but is still closing when SetPanel lands on it. It has to remove
    // itself and not whatever is on top by then.
    Drive().Push("SetPanel");
    Wait(1);
    EXPECT_THAT(Panels(), ElementsAre("GamePanel", "SetPanel"));
    EXPECT_TRUE(Manager().IsAniming());
}

TEST_F(RunStateTest, ExperienceDoublesSaturatesAndRaisesOneLevelAtATime) {
    SetInfo::doubleTimer(60);
    Manager().AddExp(5);
    EXPECT_EQ(Manager().Experience, 10);
    // Doubling this would overflow, so the total stops at INT32_MAX. One level is paid with 100,
    // and the rest stays as experience instead of buying further levels, with the bar held at
    // 100%.
    Manager().AddExp(INT32_MAX);
    EXPECT_EQ(Manager().Experience, INT32_MAX - 100);
    EXPECT_EQ(SetInfo::PlayerLevel(), 1);
    EXPECT_EQ(TextAt("GamePanel/Hero/Experience/Percent"), "100.00%");
}

TEST_F(RunStateTest, AVideoRevivesOnTheSpotAndTheRingWaitsForIt) {
    Die();
    const Vec3 fell = Hero().Position();
    // Experience that arrives while the hero is down is dropped.
    Manager().AddExp(500);
    EXPECT_EQ(Manager().Experience, 0);
    // Back must not dismiss RevivePanel, whose button is tapped further down.
    Back();
    ExpectTidyScreen();
    // Uses up part of the countdown before the video. If it ran on during the video, the hero
    // could be sent to kRing instead of rising where he fell.
    Wait(5);
    Tap("RevivePanel/Window/Body/Revive");
    ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "GamePanel"; }, 7));
    EXPECT_TRUE(Hero().isInvincible);
    ExpectAliveAt(fell);
}

TEST_F(RunStateTest, AVideoClosedEarlyLetsTheRingRunOut) {
    Die();
    Tap("RevivePanel/Window/Body/Revive");
    Wait(1);
    Tap("VideoClip/Close");
    // Closing the video early earns no revival. The countdown goes on, is still open after seven
    // seconds, and within two more sends the hero to kRing.
    Wait(7);
    EXPECT_EQ(TopPanel(), "RevivePanel");
    Wait(2);
    ExpectAliveAt(kRing);
}

TEST_F(RunStateTest, GoingHomeReportsTheDeath) {
    Manager().currentRoom(1);
    Die();
    Tap("RevivePanel/Window/Body/Home");
    EXPECT_EQ(Manager().currentRoom(), 0);
    EXPECT_TRUE(log.Has("关卡模块_离开关卡-->2,0,1,1,2,"));
    ExpectAliveAt(kRing);
}

TEST_F(RunStateTest, AVipRevivesWithoutAVideo) {
    SetInfo::Shop_VIP(true);
    Die();
    const Vec3 fell = Hero().Position();
    Tap("RevivePanel/Window/Body/Revive");
    // Checked straight after the tap, with no wait for a video.
    ExpectAliveAt(fell);
}

TEST_F(RunStateTest, TheReviveOfferWaitsForAnOpenPanelAndTakesThePlaceOfAQuestion) {
    Hero().TakeDamage(INT64_MAX);
    Tap("GamePanel/Button_Set");
    // Twelve seconds would outlast the countdown, but it has not begun: RevivePanel stays away
    // until SetPanel is closed.
    Wait(12);
    EXPECT_THAT(Panels(), ElementsAre("GamePanel", "SetPanel"));
    Back();
    Wait(0.2f);
    Tap("RevivePanel/Window/Body/Home");
    ExpectAliveAt(kRing);

    // Empty until the callback runs, which tells a question answered with no from one that was not
    // answered.
    std::optional<bool> answer;
    DialogPanel::_instance()->Show(
        "Leave?", "", "Yes", "No", [&](bool yes) { answer = yes; }, true, false);
    // A dialog does not hold RevivePanel back as SetPanel did: it is closed with the answer false.
    Hero().TakeDamage(INT64_MAX);
    Wait(2.1f);
    EXPECT_EQ(answer, false);
    EXPECT_EQ(TopPanel(), "RevivePanel");
}

TEST_F(RunStateTest, AChestWaitsUntilTheHeroIsOnHisFeetAgain) {
    // As a VIP the hero rises without a video, so the chest can open within the two seconds
    // allowed at the end.
    SetInfo::Shop_VIP(true);
    ChestManager::_instance->Show(Hero().Position() + kForward * 5.0f, 1, 10, false, 0);
    Wait(2);
    Hero().TakeDamage(INT64_MAX);
    Wait(3);
    EXPECT_THAT(Panels(), ElementsAre("GamePanel", "RevivePanel"));
    Tap("RevivePanel/Window/Body/Revive");
    EXPECT_TRUE(WaitUntil([&] { return TopPanel() == "ChestPanel"; }, 2));
}

TEST_F(RunStateTest, VisitsAreCountedAcrossRunsButNotThoseOfIslands) {
    Manager().currentRoom(5);
    Restart();
    Manager().currentRoom(3);
    Manager().AddExp(7);
    Wait(2);
    Manager().currentRoom(5);
    // The 3 is the room being left, the 7 the experience gained there, and the number near 2 the
    // seconds spent, which may fall a little short of two.
    EXPECT_THAT(log.Text(), testing::ContainsRegex("离开关卡-->1,3,0,1,1,(2|1.99|2.00)[0-9]*,0,0,0,0,7,1\n"));
    // Room 5 was entered once before the restart and once after it, hence the count of 2.
    EXPECT_TRUE(log.Has("进入关卡-->5,3,1,2,"));
    // The log already holds room lines, so the search below covers just what is written from here
    // on.
    const size_t before = log.Text().size();
    for (int room : {91, 0, 70}) Manager().currentRoom(room);
    EXPECT_THAT(log.Text().substr(before), Not(HasSubstr("关卡模块")));
}

TEST_F(RunStateTest, CurrencyFlowsAreReportedEveryFiveMinutes) {
    SetInfo::Gem_Free(40);
    // Falling from 40 to 15 counts as 25 consumed. The paid balance is untouched and gets no line.
    SetInfo::Gem_Free(15);
    Wait(300);
    EXPECT_TRUE(log.Has("get_diamonds_free:40"));
    EXPECT_TRUE(log.Has("consume_diamonds:25"));
    EXPECT_FALSE(log.Has("get_diamonds_pay"));
}

TEST_F(RunStateTest, OneRatingEndsTheReviewPrompts) {
    const auto prompted = [&] {
        RevivewTool::_instance->RequestReviwe();
        return WaitUntil([&] { return Shows("Enjoying"); }, 1);
    };
    ASSERT_TRUE(prompted());
    ExpectTidyScreen();
    // Later leaves the prompt free to come back at the next request, while Rate ends it for good.
    Tap("Review/Prompt/Window/Body/Later");
    ASSERT_TRUE(prompted());
    Tap("Review/Prompt/Window/Body/Rate");
    Wait(1);
    EXPECT_EQ(SetInfo::ReviewCount(), 7);
    EXPECT_FALSE(prompted());
}

TEST_F(RunStateTest, TheReviewPromptWaitsForTheToastThatBroughtIt) {
    SkillMsgUI::_instance->ShowSkill("The bridge is open!");
    RevivewTool::_instance->RequestReviwe();
    Wait(0.5f);
    EXPECT_FALSE(Shows("Enjoying"));
    // The prompt opens once the toast has gone, so the two are not on screen together.
    ASSERT_TRUE(WaitUntil([&] { return Shows("Enjoying"); }, 4));
    EXPECT_FALSE(Shows("The bridge is open!"));
}

TEST_F(RunStateTest, TheReviewPromptGivesWayToTheRevivePanelOfADeathUnderIt) {
    RevivewTool::_instance->RequestReviwe();
    ASSERT_TRUE(WaitUntil([&] { return Shows("Enjoying"); }, 1));
    Die();
    EXPECT_FALSE(Shows("Enjoying"));
    // The tap needs the revive button to be within reach, with no prompt left over it.
    Tap("RevivePanel/Window/Body/Revive");
}

TEST_F(RunStateTest, NewsOfTheKillThatBringsALevelUpWaitsForItsBanner) {
    Manager().AddExp(104);
    SkillMsgUI::_instance->ShowSkill("Your bag is full");
    // Long enough for the banner to accept being closed; the toast is still held back at the end
    // of it.
    Wait(2);
    EXPECT_FALSE(Shows("Your bag is full"));
    Back();
    EXPECT_TRUE(WaitUntil([&] { return Shows("Your bag is full"); }, 1));
}

}  // namespace
}  // namespace talvor
