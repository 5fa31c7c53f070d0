/*
 * Spins the prize wheel in the running game and checks what a spin charges, pays, shows and saves.
 * The fixture writes coins, level and the keeper's unlocking to the save first, then starts the
 * game on it. A test walks to the keeper, taps the paid, free or video button, and compares the
 * bag, the coins and the roll count. The lengths of the waits matter: they decide whether a spin
 * or a video is cut short or runs to its end.
 */
#include "core/save/set_info.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment_manager.h"
#include "tests/world/story_test.h"

namespace talvor {
namespace {

struct WheelTest : StoryTest {
    void SetUp() override {
        Prepare([] {
            // Ten paid spins at a price that doubles from 300 come to 300 * 1023 = 306,900 coins,
            // so this lasts a whole cycle.
            SetInfo::Coin_Free(1'000'000);
            SetInfo::PlayerLevel(2);
            NPCManager::UnlockNpc(NPCType::Gift, true);
        });
        StartPlaying();
    }
    /// Walks from the middle of home to the wheel's keeper.
    void OpenWheel() {
        // A failed ASSERT leaves only this helper, so the tests call it inside
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        const Vec3 keeper = Room(0).Find("Npc (转盘) Variant(Clone)")->Position();
        ASSERT_TRUE(WalkInto(keeper));
        Read();
        ASSERT_EQ(TopPanel(), "GiftPanel");
    }
    static auto& Bag() { return EquipmentManager::equipmentInBag; }
    static Ref<ItemFrame> SlotUnderPointer() {
        auto slots = FindObject("Disc")->GetAllInChildren<ItemFrame>();
        // The wheel stops with its prize at the top, so the slot with the greatest y is the
        // winner. The disc needs at least one slot for this.
        return *std::ranges::max_element(slots, {}, [](Ref<ItemFrame> slot) { return slot->Position().y; });
    }
    void AwaitResult() {
        ASSERT_TRUE(WaitUntil([&] { return Shows("You Won!"); }, 20));
    }
};

TEST_F(WheelTest, ACycleOfTenFollowsTheScheduleAndStopsOnWhatItPays) {
    const std::vector<int> schedule{0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    SetInfo::RoleIds(schedule);
    for (int spin = 0; spin < 10; ++spin) {
        ASSERT_NO_FATAL_FAILURE(OpenWheel());
        const int64_t coins = SetInfo::Coin_Count();
        Tap("GiftPanel/Body/Paid");
        // The price doubles within the cycle: 300, 600, and so on to 300 << 9 = 153,600 for the
        // tenth. It is taken by the tap, before the wheel stops.
        EXPECT_EQ(coins - SetInfo::Coin_Count(), 300 << spin);
        AwaitResult();
        const Equipment& prize = *Bag().back();
        // The schedule is read one place ahead: the first spin pays entry 1, and the tenth wraps
        // round to entry 0.
        EXPECT_EQ(int(prize.quality), schedule[(spin + 1) % 10]);
        EXPECT_EQ(SlotUnderPointer()->icon->sprite, ItemFrame::IconOf(prize.id));
        EXPECT_EQ(SlotUnderPointer()->frame->sprite, ItemFrame::FrameOf(prize.quality));
        Wait(0.5f);
        Tap("GiftPanel/Result/Prize/Continue");
        Wait(0.5f);
        Tap("GiftPanel/Top/Close");
    }
    // The tenth spin closes the cycle, which sets the count back to 0 and puts another schedule in
    // place.
    EXPECT_EQ(SetInfo::RollCount(), 0);
    EXPECT_NE(SetInfo::RoleIds(), schedule);
    EXPECT_THAT(Events(), testing::HasSubstr(",1,153600,153600,0,1"));
}

TEST_F(WheelTest, ASpinPaysOnceHoweverItIsCutShort) {
    const size_t before = Bag().size();
    ASSERT_NO_FATAL_FAILURE(OpenWheel());
    Tap("GiftPanel/Body/Paid");
    Wait(1);
    Back();
    Wait(10);
    EXPECT_EQ(Bag().size(), before + 1);

    SetInfo::FreeRole = true;
    ASSERT_NO_FATAL_FAILURE(OpenWheel());
    Tap("GiftPanel/Body/Free");
    Wait(1);
    // The game quits in mid-spin, so the prize has to be in the save already for the next start to
    // find it.
    Restart();
    EXPECT_EQ(Bag().size(), before + 2);
    EXPECT_EQ(SetInfo::Coin_Count(), 1'000'000 - 300);

    // Nor is a spin lost, or paid twice, when the game is sent to the background.
    SetInfo::FreeRole = true;
    ASSERT_NO_FATAL_FAILURE(OpenWheel());
    Tap("GiftPanel/Body/Free");
    Wait(1);
    Drive().Away(5);
    EXPECT_EQ(Bag().size(), before + 3);
    AwaitResult();
    Wait(10);
    EXPECT_EQ(Bag().size(), before + 3);
    EXPECT_EQ(SetInfo::RollCount(), 3);
}

TEST_F(WheelTest, AVideoSpinsOnlyWhenWatched) {
    const size_t before = Bag().size();
    ASSERT_NO_FATAL_FAILURE(OpenWheel());
    Wait(1);
    Tap("GiftPanel/Body/Video");
    Wait(1);
    Back();
    // Twelve seconds outlast the six that WatchVideo allows for a whole video, so a spin wrongly
    // granted would have paid by now.
    Wait(12);
    EXPECT_EQ(Bag().size(), before);
    Tap("GiftPanel/Body/Video");
    Wait(7);
    AwaitResult();
    EXPECT_EQ(Bag().size(), before + 1);
    EXPECT_EQ(SetInfo::RollCount(), 1);

    Wait(0.5f);
    Tap("GiftPanel/Result/Prize/Continue");
    Tap("GiftPanel/Body/Video");
    // This video is watched to its end, so Back now cuts short the spin and not the video.
    WatchVideo();
    Back();
    Wait(10);
    EXPECT_EQ(Bag().size(), before + 2) << "its spin, too, pays when cut short";
}

TEST_F(WheelTest, APrizeAndItsButtonShareTheTallestScreen) {
    // The prize's button is scaled as it shows, so it has to grow by its size; and the title, the prize and its name
    // come down towards it, so that no wide bare strip lies over the button.
    for (int height : {960, 1680}) {
        // SetUp has already started a game, and the height counts only when a new driver is made
        // from the options.
        Quit();
        options.height = height;
        StartPlaying();
        ASSERT_NO_FATAL_FAILURE(OpenWheel());
        Tap("GiftPanel/Body/Paid");
        AwaitResult();
        Wait(0.5f);
        const auto area = [](const std::string& path) {
            return engine::FindInInterface("GiftPanel/Result/Prize/" + path)->Get<engine::Rect>()->ScreenArea();
        };
        // y grows upwards, so the lower edge of each piece is compared with the upper edge of the
        // one below it.
        const engine::Area title = area("Title"), frame = area("Frame"), plate = area("Plate"),
                           button = area("Continue");
        EXPECT_GT(title.min.y, frame.max.y) << height;
        EXPECT_GT(frame.min.y, plate.max.y) << height;
        EXPECT_GT(plate.min.y, button.max.y) << height;
        EXPECT_LT(plate.min.y - button.max.y, 110) << height << ": bare above the button";
        EXPECT_LT(title.min.y - frame.max.y, 150) << height << ": bare under the title";
        EXPECT_GE(button.Size().x, height == 1680 ? 340 : 260) << height;
        ExpectTidyScreen();
    }
}

}  // namespace
}  // namespace talvor
