#include "combat/hero/player_controller.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "items/store/equipment_manager.h"
#include "platform/prefs.h"
#include "tests/world/story_test.h"
#include "world/hatchery/npc_pet.h"
#include "world/pets/pet_manager.h"

namespace talvor {
namespace {

using testing::StartsWith;

constexpr int kEgg = item_id::Egg(3, 1), kPet = 50103;

class HatcheryTest : public StoryTest {
protected:
    /// Walks up to the keeper from the start, and into him.
    void Visit() {
        ASSERT_TRUE(WaitUntil([] { return bool(PetManager::_instance()->petnpc); }, 2));
        const Vec3 keeper = PetManager::_instance()->petnpc->Position();
        ASSERT_TRUE(WalkTo(keeper + kForward * 3.5f));
        ASSERT_TRUE(Approach(
            keeper, [&] { return TopPanel() == "PetPanel"; }, 3));
        Wait(0.3f);
    }
    /// From a save whose bag holds that many eggs.
    void StartWithEggs(int count) {
        PrepareInGame([&] { Drive().Give(kEgg, count, 1); });
        StartPlaying();
        Visit();
    }
    void OpenEgg() {
        Tap("PetPanel/Body/Bag/Eggs/Content/Egg");
        Wait(0.3f);
    }
    void Hatch() {
        OpenEgg();
        Tap("PetPanel/Detail/Window/Body/Hatch");
    }
    std::string Time() { return TextAt("PetPanel/Body/Nests/Nest_0/Progress/Time"); }
    static auto Pets() { return std::ranges::count(EquipmentManager::equipmentInBag, kPet, &Equipment::id); }
};

TEST_F(HatcheryTest, AnEggHatchesWhileThePlayerIsAway) {
    const auto dotted = [this] {
        Wait(1);  // The hub looks at what there is to do three times a second.
        return PetManager::_instance()->petnpc->nemaLabel->Owner().Child(0).Active();
    };
    PrepareInGame([&] { Drive().Give(kEgg, 1, 1); });
    StartPlaying();
    EXPECT_TRUE(dotted()) << "an egg in the bag";
    ASSERT_NO_FATAL_FAILURE(Visit());
    ExpectTidyScreen();
    Hatch();
    EXPECT_EQ(Time(), "60:00") << "an hour";
    EXPECT_EQ(EquipmentManager::GetMatSize(kEgg), 0);
    Back();
    ASSERT_TRUE(WalkTo({0, 0, 0}));
    EXPECT_FALSE(dotted()) << "only an egg that hatches";

    Drive().Away(3600);
    if (TopPanel() == "SupportPanel") Back();  // He has come back to an offer.
    EXPECT_TRUE(dotted());
    ASSERT_NO_FATAL_FAILURE(Visit());
    EXPECT_EQ(Time(), "Hatched!");
    ExpectTidyScreen();
    Tap("PetPanel/Body/Nests/Nest_0/Collect");
    EXPECT_EQ(Pets(), 1);
    EXPECT_EQ(Time(), "");
    Restart();
    EXPECT_EQ(Pets(), 1);
}

TEST_F(HatcheryTest, AVideoAndTheTimeWithTheGameClosedBothCount) {
    ASSERT_NO_FATAL_FAILURE(StartWithEggs(1));
    Hatch();
    Tap("PetPanel/Body/Nests/Nest_0/Hurry");
    SkipVideo();
    Wait(2);
    EXPECT_THAT(Time(), StartsWith("59:"));
    Tap("PetPanel/Body/Nests/Nest_0/Hurry");
    WatchVideo();
    Wait(2);
    EXPECT_THAT(Time(), StartsWith("29:"));

    Quit();
    options.now = options.now.AddSeconds(20 * 60);
    StartPlaying();
    ASSERT_NO_FATAL_FAILURE(Visit());
    EXPECT_THAT(Time(), StartsWith("09:"));
}

TEST_F(HatcheryTest, AFourthEggStaysInTheBag) {
    ASSERT_NO_FATAL_FAILURE(StartWithEggs(4));
    for (int i = 0; i < 3; ++i) Hatch();
    OpenEgg();
    ExpectTidyScreen();
    Drive().Tap(Vec2(FindInInterface("PetPanel/Detail/Window/Body/Hatch")->Position()) + Vec2(0, 30));
    PetManager::_instance()->petnpc->PutEgg(kEgg);
    EXPECT_EQ(EquipmentManager::GetMatSize(kEgg), 1);

    Back();
    Wait(0.3f);
    Tap("GamePanel/Offers/Button_Egg");
    EXPECT_TRUE(WaitUntil([&] { return Shows("Eggs in your bag: 1."); }, 1));
}

TEST_F(HatcheryTest, AnEmptyShelfSaysHowEggsAreWonInItsFirstRowAndIsFullOfFreePlaces) {
    // The shortest screen shows one row of the shelf and a part of another, which the hint takes as well.
    for (auto [height, places] : {std::pair(960, 5u), {1680, 35u}}) {
        options.height = height;
        StartPlaying();
        ASSERT_NO_FATAL_FAILURE(Visit());
        const Area hint = FindInInterface("PetPanel/Body/Bag/NoEggs")->Get<Rect>()->ScreenArea();
        const Area shelf = FindInInterface("PetPanel/Body/Bag/Eggs")->Get<Rect>()->ScreenArea();
        const auto& free = FindInInterface("PetPanel/Body/Bag/Eggs/Content")->Children();
        ASSERT_EQ(free.size(), places) << height;
        for (size_t i = 0; i < free.size(); ++i) {
            const Area place = free[i]->Get<Rect>()->ScreenArea();
            EXPECT_EQ(hint.Contains(place.Centre()), i < 5) << height << ": place " << i;
        }
        const float lowest = std::min(hint.min.y, free.back()->Get<Rect>()->ScreenArea().min.y);
        EXPECT_GE(lowest, shelf.min.y) << height;
        EXPECT_LT(lowest - shelf.min.y, 40) << height << ": an empty strip under the last row";
        ExpectTidyScreen();
        Quit();
    }
}

TEST_F(HatcheryTest, ADamagedRecordGivesThreeEmptyNests) {
    Prepare([] { platform::Prefs::SetString("PetSpwanerMessage", R"({"spwanPets":[{"id":60009}]})"); });
    ASSERT_NO_FATAL_FAILURE(StartWithEggs(1));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TextAt(fmt::format("PetPanel/Body/Nests/Nest_{}/Name", i)), "Empty Nest");
}

}  // namespace
}  // namespace talvor
