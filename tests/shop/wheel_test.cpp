#include "core/save/set_info.h"
#include "engine/ui/image.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment_manager.h"
#include "tests/world/story_test.h"

namespace talvor {
namespace {

struct WheelTest : StoryTest {
    void SetUp() override {
        Prepare([] {
            SetInfo::Coin_Free(1'000'000);
            SetInfo::PlayerLevel(2);
            NPCManager::UnlockNpc(NPCType::Gift, true);
        });
        StartPlaying();
    }
    /// Walks from the middle of home to the wheel's keeper.
    void OpenWheel() {
        const Vec3 keeper = Room(0).Find("Npc (转盘) Variant(Clone)")->Position();
        ASSERT_TRUE(WalkTo({0, 0, std::max(keeper.z, -5.0f)}));
        ASSERT_TRUE(Approach(keeper, [] { return !Playing(); }));
        Read();
        ASSERT_EQ(TopPanel(), "GiftPanel");
    }
    static auto& Bag() { return EquipmentManager::equipmentInBag; }
    static Ref<ItemFrame> SlotUnderPointer() {
        auto slots = FindObject("Disc")->GetAllInChildren<ItemFrame>();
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
        EXPECT_EQ(coins - SetInfo::Coin_Count(), 300 << spin);
        AwaitResult();
        const Equipment& prize = *Bag().back();
        EXPECT_EQ(int(prize.quality), schedule[(spin + 1) % 10]);
        EXPECT_EQ(SlotUnderPointer()->icon->sprite, ItemFrame::IconOf(prize.id));
        EXPECT_EQ(SlotUnderPointer()->frame->sprite, ItemFrame::FrameOf(prize.quality));
        Wait(0.5f);
        Tap("GiftPanel/Result/Prize/Continue");
        Wait(0.5f);
        Tap("GiftPanel/Top/Close");
    }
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
    WatchVideo();
    Back();
    Wait(10);
    EXPECT_EQ(Bag().size(), before + 2) << "its spin, too, pays when cut short";
}

}  // namespace
}  // namespace talvor
