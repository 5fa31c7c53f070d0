/*
 * Flies the hero through rings with a simulated finger and checks what a run pays, shows and logs,
 * whether it starts from the launch pad at home or straight in the FlyGame scene. A test steers
 * through PassRings, which lets go of the stick when it returns, waits in RunOutOfTime for the run
 * to end, and then taps the end window or quits. Progress comes from the live FlyGame and
 * TargetManager instances, winnings from SetInfo, the panel's texts and the event log. A failed
 * ASSERT leaves only the helper it stands in, so callers wrap helpers in ASSERT_NO_FATAL_FAILURE
 * where going on would make no sense.
 */
#include "core/panels/dialog_panel.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "tests/world/flight_test.h"
#include "world/fly_game/target_manager.h"

namespace talvor {
namespace {

using testing::HasSubstr;

// By the sums below, four rings in five pay coins and one pays gems: twenty rings give 16 x 200
// coins and 4 x 10 gems before doubling.
constexpr int kCoinsPerRing = 200, kGemsPerRing = 10;

class RingFlight : public FlightTest {
protected:
    RingFlight() {
        // A test can add its own Prepare to override this before it starts the game, as the one
        // with the shut pad does.
        Prepare([] {
            SetInfo::CanFlying(true);
            SetInfo::NewRoomID(5);
        });
    }

    void StartInIt() {
        options.scene = "FlyGame";
        Start();
        Wait(2);
    }

    static bool Ended() { return FlyGame::_instance->mStatus == FlyStatus::end; }
    static int Passed() { return TargetManager::_instance->triggerSize; }

    // The count is the run's total, not the number still to pass, so calls within one run go up:
    // 4, 8, 12. The front ring is looked up in each frame, so the aim moves on when the list does.
    // The hold also stops when the run ends, and the check for equality then tells a run that
    // ended early from one that got there.
    void PassRings(int count) {
        const auto aim = [] {
            return StickTowards(TargetManager::_instance->targetTrans.front()->Position() - kUp * 1.2f, 10);
        };
        ASSERT_TRUE(HoldStick(
            aim, [count] { return Passed() >= count || Ended(); }, 120));
        ASSERT_EQ(Passed(), count);
    }

    void RunOutOfTime() {
        // Nobody holds the stick by now. The half second after the status turns comes before any
        // tap on the end window.
        ASSERT_TRUE(WaitUntil(Ended, 10));
        Wait(0.5f);
    }

    void StepOnThePad() {
        // First to z 17 at x 0, and only from there to the pad. The second walk is over when the
        // dialog opens, not at a position.
        ASSERT_TRUE(WalkTowards({0, 0, 17}, [] { return Hero().Position().z > 16.5f; }));
        ASSERT_TRUE(WalkTowards(FindObject("LaunchPad")->Position(), DialogPanel::IsOpen));
        Confirm();
        Wait(0.5f);
        ASSERT_EQ(TopPanel(), "FlyGamePanel");
    }

    void GoHome() {
        Tap("FlyGamePanel/End/Window/Body/Home");
        Wait(5);
        ASSERT_EQ(World::Current().SceneName(), "Editor_0");
        // The offer may or may not lie over home. The next round trip walks off at once, so it has
        // to be closed here.
        if (TopPanel() == "SupportPanel") Back();
        Wait(0.5f);
    }
};

TEST_F(RingFlight, ThePadIsShutUntilTheHeroCanFly) {
    Prepare([] { SetInfo::CanFlying(false); });
    StartPlaying();
    ASSERT_TRUE(WalkTowards({0, 0, 17}, [] { return Hero().Position().z > 16.5f; }));
    EXPECT_TRUE(WalkTowards(FindObject("LaunchPad")->Position(), [&] { return Shows("Free the Blade Spirit"); }));
    Wait(1);
    EXPECT_FALSE(DialogPanel::IsOpen());
    EXPECT_EQ(World::Current().SceneName(), "Editor_0");
}

TEST_F(RingFlight, ARunFromHomeIsDoubledPlayedAgainAndBroughtBack) {
    StartPlaying();
    ASSERT_NO_FATAL_FAILURE(StepOnThePad());
    ExpectTidyScreen();
    ASSERT_NO_FATAL_FAILURE(PassRings(5));
    EXPECT_EQ(TextAt("FlyGamePanel/Play/Coins/Amount"), "800");
    RunOutOfTime();
    ExpectTidyScreen();
    Tap("FlyGamePanel/End/Window/Body/Double");
    SkipVideo();
    // A skipped video pays nothing, not even the plain winnings, and the button can be tapped
    // again.
    EXPECT_EQ(SetInfo::Coin_Count(), 0);
    Tap("FlyGamePanel/End/Window/Body/Double");
    ASSERT_TRUE(WaitUntil([] { return SetInfo::Coin_Count() > 0; }, 10));
    Wait(0.5f);
    Tap("FlyGamePanel/End/Window/Body/Again");
    Wait(1);
    // Four coin rings and one gem ring, doubled: 2 x 4 x 200 = 1600 coins and 2 x 1 x 10 = 20
    // gems, the sums that the first event carries too.
    EXPECT_EQ(SetInfo::Coin_Count(), 8 * kCoinsPerRing);
    EXPECT_EQ(SetInfo::Gem_Count(), 2 * kGemsPerRing);

    ASSERT_NO_FATAL_FAILURE(PassRings(1));
    RunOutOfTime();
    ASSERT_NO_FATAL_FAILURE(GoHome());
    // Going home pays the second run undoubled: 1600 + 200 = 1800.
    EXPECT_EQ(SetInfo::Coin_Count(), 9 * kCoinsPerRing);
    EXPECT_THAT(Events(), HasSubstr("\"1,1,1,1600,20,0,0,"));
    EXPECT_THAT(Events(), HasSubstr("\"2,2,0,200,0,0,0,"));
    EXPECT_TRUE(WalkTowards({0, 0, 9}, [] { return Hero().Position().z > 5; }));
}

TEST_F(RingFlight, OnItsOwnItLetsACarefulPlayerPassTwentyRingsDoublesThemAndPaysHimWhenHeQuits) {
    StartInIt();
    ExpectCheapPicture();
    for (int rings = 4; rings <= 20; rings += 4) {
        ASSERT_NO_FATAL_FAILURE(PassRings(rings));
        ExpectCheapPicture();
    }
    RunOutOfTime();
    Tap("FlyGamePanel/End/Window/Body/Double");
    WatchVideo();
    EXPECT_EQ(SetInfo::Coin_Count(), 2 * 16 * kCoinsPerRing);
    // It shows what it has paid, and offers no second doubling.
    EXPECT_TRUE(Shows("Doubled and collected!"));
    EXPECT_FALSE(Shows("No rewards"));
    EXPECT_EQ(TextAt(Path("FlyGamePanel/Won/Coins/Count")), "6.4K");
    EXPECT_EQ(TextAt(Path("FlyGamePanel/Won/Gems/Count")), "80");
    EXPECT_THAT(Events(), HasSubstr("\"1,25,1,6400,0\""));

    Tap("FlyGamePanel/End/Window/Body/Again");
    Wait(1);
    ASSERT_NO_FATAL_FAILURE(PassRings(1));
    RunOutOfTime();
    Quit();
    StartInIt();
    // The doubled run's 6400 and 200 for the run left at its end window. They are read after a new
    // start, so the payment has to outlive Quit.
    EXPECT_EQ(SetInfo::Coin_Count(), 33 * kCoinsPerRing);
    EXPECT_THAT(Events(), HasSubstr("\"2,2,0,200,0,0,0,"));
}

TEST_F(RingFlight, MissingTheFirstRingEndsAPlayWithNothingToDouble) {
    StartInIt();
    ASSERT_TRUE(HoldStick([] { return Vec2(0, 90); }, Ended, 9));
    Wait(0.5f);
    EXPECT_TRUE(Shows("Rings passed: 0"));
    EXPECT_THAT(Events(), testing::Not(HasSubstr("ad_show_button")));
}

TEST_F(RingFlight, WhatAFlightWonStandsInItsWellTwoToALineOnATallScreen) {
    // Four kinds of thing share one line of the well on the shortest screen and stand two by two on the tallest,
    // where one kind alone keeps a ticket of its own height in the middle.
    struct Case {
        int height, kinds;
        bool twoLines;
    };
    for (const Case& c : {Case{960, 4, false}, {1680, 1, false}, {1680, 3, true}, {1680, 4, true}}) {
        const std::string where = fmt::format("{} with {} kinds", c.height, c.kinds);
        options.height = c.height;
        StartInIt();
        FlyGame& game = *FlyGame::_instance;
        game.StartFly();
        constexpr std::array kAdders{&FlyGame::AddCoin, &FlyGame::AddGem, &FlyGame::AddSmallKey, &FlyGame::AddBigKey};
        // The adders stand in the same order as the ticket paths below, so the first so many kinds
        // won are the first so many tickets checked.
        for (int kind = 0; kind < c.kinds; ++kind) (game.*kAdders.at(kind))(1);
        Wait(0.5f);
        game.GameOver();
        Wait(1);
        const auto area = [](const std::string& path) {
            return engine::FindInInterface("FlyGamePanel/End/Window/Body/Well" + path)
                ->Get<engine::Rect>()
                ->ScreenArea();
        };
        const std::array<std::string, 4> tickets{"/Won/Coins", "/Won/Gems", "/Won/SmallKeys", "/Won/BigKeys"};
        const engine::Area well = area("");
        for (int kind = 0; kind < c.kinds; ++kind) {
            const engine::Area ticket = area(tickets.at(kind));
            // Within gives the part that two areas share; if that equals the ticket, no edge
            // sticks out of the well.
            EXPECT_EQ(ticket.Within(well), ticket) << where << ": " << tickets.at(kind) << " in the well";
            if (c.height == 1680) {
                EXPECT_GE(ticket.Size().x, 240) << where << ": " << tickets.at(kind) << " is narrow";
            }
        }
        const engine::Area first = area(tickets[0]), last = area(tickets.at(c.kinds - 1));
        if (c.twoLines) {
            // Screen y grows upwards, so the first ticket's lower edge has to be at or above the
            // last one's upper edge.
            EXPECT_GE(first.min.y, last.max.y) << where << ": two lines";
        } else {
            EXPECT_EQ(first.min.y, last.min.y) << where << ": one line";
        }
        if (c.kinds == 1) {
            EXPECT_NEAR(first.Size().y, 368, 1) << where << ": its own height";
        }
        ExpectTidyScreen();
        Quit();
    }
}

TEST_F(RingFlight, RoundTripsLeaveNothingBehind) {
    StartPlaying();
    // The first trip sets the measure for the other nineteen, and a failure in one stops those
    // after it.
    ExpectNoGrowth([&] {
        ASSERT_NO_FATAL_FAILURE(StepOnThePad());
        ASSERT_NO_FATAL_FAILURE(PassRings(1));
        RunOutOfTime();
        GoHome();
    });
}

}  // namespace
}  // namespace talvor
