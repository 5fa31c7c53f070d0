/*
 * Hatches eggs in the keeper's three nests and checks the countdown, the bag, what is saved and
 * how PetPanel is laid out. A test puts eggs or a nest record into the save, starts the game,
 * walks into the keeper to open the panel and works through its buttons. Time passes by waiting,
 * by a watched video, through Away, or by moving options.now between Quit and StartPlaying, and
 * the nests have to count it in each case.
 */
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

// The pet that comes out of this egg; the two have to be changed together, or Pets() counts
// nothing.
constexpr int kEgg = item_id::Egg(3, 1), kPet = 50103;

class HatcheryTest : public StoryTest {
protected:
    /// Walks up to the keeper from the start, and into him.
    void Visit() {
        // The keeper is read through petnpc on the next line, so it has to be set first. The walk
        // stops 3.5 short of him, and the approach then goes on into him until the panel opens.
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
    // Takes one egg from the bag into a free nest. With no free nest the egg stays where it is.
    void Hatch() {
        OpenEgg();
        Tap("PetPanel/Detail/Window/Body/Hatch");
    }
    // Reads the first nest only, and gives an empty text once its pet is collected.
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
    // The bag is empty and the egg is not ready, so there is nothing to do. The dot comes back
    // when the egg has hatched.
    EXPECT_FALSE(dotted()) << "only an egg that hatches";

    // Exactly the hour that the egg needs, so no time is left on its clock.
    Drive().Away(3600);
    if (TopPanel() == "SupportPanel") Back();  // He has come back to an offer.
    EXPECT_TRUE(dotted());
    ASSERT_NO_FATAL_FAILURE(Visit());
    EXPECT_EQ(Time(), "Hatched!");
    ExpectTidyScreen();
    Tap("PetPanel/Body/Nests/Nest_0/Collect");
    EXPECT_EQ(Pets(), 1);
    EXPECT_EQ(Time(), "");
    // The pet has to be in the save, not only in the running game.
    Restart();
    EXPECT_EQ(Pets(), 1);
}

TEST_F(HatcheryTest, AVideoAndTheTimeWithTheGameClosedBothCount) {
    ASSERT_NO_FATAL_FAILURE(StartWithEggs(1));
    Hatch();
    Tap("PetPanel/Body/Nests/Nest_0/Hurry");
    SkipVideo();
    Wait(2);
    // Only the minutes are compared, as seconds run on during waits and walks. The skipped video
    // takes nothing off 60:00, the watched one takes half an hour, from 59 to 29, and twenty
    // minutes with the game closed leave 09.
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

    // The clock set back a year keeps what has hatched so far, and no more.
    Quit();
    // The clock is moved while the game is closed, so the next start finds a time earlier than the
    // one it last knew.
    options.now = options.now.AddSeconds(-365 * 86'400);
    StartPlaying();
    ASSERT_NO_FATAL_FAILURE(Visit());
    EXPECT_THAT(Time(), StartsWith("09:"));
}

TEST_F(HatcheryTest, AFourthEggStaysInTheBag) {
    ASSERT_NO_FATAL_FAILURE(StartWithEggs(4));
    for (int i = 0; i < 3; ++i) Hatch();
    OpenEgg();
    ExpectTidyScreen();
    // With all three nests taken, neither a tap at the button's place on the screen nor a direct
    // call to PutEgg may use up the egg: 4 - 3 = 1 stays in the bag.
    Drive().Tap(Vec2(FindInInterface("PetPanel/Detail/Window/Body/Hatch")->Position()) + Vec2(0, 30));
    PetManager::_instance()->petnpc->PutEgg(kEgg);
    EXPECT_EQ(EquipmentManager::GetMatSize(kEgg), 1);

    Back();
    Wait(0.3f);
    Tap("GamePanel/Offers/Button_Egg");
    EXPECT_TRUE(WaitUntil([&] { return Shows("Eggs in your bag: 1."); }, 1));
}

TEST_F(HatcheryTest, TheShelfShowsTheRowsOfItsEggsAndTheNestsTakeTheRest) {
    // The shortest screen shows one row of the shelf, the tallest up to three, and neither pads itself with rows of
    // free places; an empty shelf says in its first row how eggs are won. A tall screen stands the nests one above
    // the other.
    struct Case {
        int height, kinds;
        size_t places;  // eggs and free places
        bool scrolls = false;
    };
    // Places come in rows of five with at least one row: 3 kinds give 5 places, 7 give 10, 20 give
    // 20. The number of kinds never falls from case to case; as a save outlives Quit, a smaller
    // case after a larger one could find eggs left over.
    for (const Case& c : {Case{960, 0, 5},
                          {1680, 0, 5},
                          {960, 3, 5},
                          {1680, 7, 10},
                          {1280, 8, 10, true},
                          {1400, 8, 10},
                          {1680, 20, 20, true}}) {
        const std::string where = fmt::format("{} with {} kinds", c.height, c.kinds);
        options.height = c.height;
        PrepareInGame([&] {
            // Each pair of numbers is a kind of its own: kind 6 is Egg(6, 0), kind 7 is Egg(0, 1)
            // and kind 19 is Egg(5, 2).
            for (int kind = 0; kind < c.kinds; ++kind) Drive().Give(item_id::Egg(kind % 7, kind / 7), 1, 1);
        });
        StartPlaying();
        ASSERT_NO_FATAL_FAILURE(Visit());
        const Area shelf = FindInInterface("PetPanel/Body/Bag/Eggs")->Get<Rect>()->ScreenArea();
        const auto& places = FindInInterface("PetPanel/Body/Bag/Eggs/Content")->Children();
        ASSERT_EQ(places.size(), c.places) << where;
        if (c.kinds == 0) {
            const Area hint = FindInInterface("PetPanel/Body/Bag/NoEggs")->Get<Rect>()->ScreenArea();
            for (size_t i = 0; i < places.size(); ++i)
                EXPECT_EQ(hint.Contains(places[i]->Get<Rect>()->ScreenArea().Centre()), i < 5) << where << ": " << i;
        }
        // Where all rows fit, the last one ends less than 12 above the shelf's lower edge and not
        // below it. A shelf that scrolls has rows outside it, so this cannot hold there.
        if (!c.scrolls) {
            const float lowest = places.back()->Get<Rect>()->ScreenArea().min.y;
            EXPECT_GE(lowest, shelf.min.y) << where;
            EXPECT_LT(lowest - shelf.min.y, 12) << where << ": an empty strip under the last row";
        }
        const auto nest = [](int i) {
            return FindInInterface(fmt::format("PetPanel/Body/Nests/Nest_{}", i))->Get<Rect>()->ScreenArea();
        };
        const Area line = FindInInterface("PetPanel/Body/Hint")->Get<Rect>()->ScreenArea();
        EXPECT_NEAR(nest(2).min.y, line.max.y, 8.5f) << where << ": the nests reach down to the hint";
        // Of the heights above, only 960 puts the nests side by side; 1280, 1400 and 1680 stack
        // them, with the first on top.
        if (c.height > 1248)
            EXPECT_GE(nest(0).min.y, nest(1).max.y) << where << ": one above the other";
        else
            EXPECT_EQ(nest(0).min.y, nest(1).min.y) << where << ": side by side";
        // No egg is laid in this test, so the last nest shows its empty state, whose parts are
        // measured here.
        const auto part = [](const std::string& path) {
            return FindInInterface("PetPanel/Body/Nests/Nest_2/" + path)->Get<Rect>()->ScreenArea();
        };
        EXPECT_TRUE(part("Name").Within(part("Empty/Hint")).Empty()) << where << ": the name clear of the hint";
        if (c.height > 1248) {
            EXPECT_TRUE(part("Name").Within(part("Empty/Slot")).Empty()) << where << ": the name clear of the inset";
            EXPECT_TRUE(part("Empty/Slot").Contains(part("Empty/Hint").Centre())) << where << ": the hint in the inset";
            // On a tall card the name stays by what it names, and the two stand level with the egg in its middle.
            EXPECT_LT(part("Name").min.y - part("Empty/Slot").max.y, 36) << where << ": the name away from the inset";
            const float middle = (part("Name").max.y + part("Empty/Slot").min.y) / 2;
            EXPECT_NEAR(middle, nest(2).Centre().y, 24) << where << ": the name and the inset off the card's middle";
        }
        ExpectTidyScreen();
        Quit();
    }
}

TEST_F(HatcheryTest, ADamagedRecordGivesThreeEmptyNests) {
    // One entry for three nests, and without the curryTime that a nest's record otherwise carries.
    // It has to be written before the game starts and reads it.
    Prepare([] { platform::Prefs::SetString("PetSpwanerMessage", R"({"spwanPets":[{"id":60009}]})"); });
    ASSERT_NO_FATAL_FAILURE(StartWithEggs(1));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TextAt(fmt::format("PetPanel/Body/Nests/Nest_{}/Name", i)), "Empty Nest");
}

}  // namespace
}  // namespace talvor
