/*
 * Checks what lies on the ground after a fight and what chests pay. The first tests drop piles and
 * pieces of equipment and compare the player's holdings before and after. The chest tests get a
 * chest from a killed boss or straight from the manager, wait for its panel, choose a card and
 * then claim, double, reroll or cancel. Rewards are random, so those tests reroll until a suitable
 * one appears. The layout test runs at three screen heights.
 */
#include <set>

#include "combat/loot/drop_box.h"
#include "combat/loot/drop_item.h"
#include "combat/loot/drop_manager.h"
#include "combat/spawning/enemy_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "engine/scene/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "items/chests/chest_manager.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment_manager.h"
#include "platform/services/services.h"
#include "tests/combat/arena_test.h"

namespace talvor {
namespace {

using namespace item_id;
using testing::AnyOf;
using testing::ElementsAre;

class LootTest : public ArenaTest {
protected:
    void SetUp() override { EnterArena(); }

    // Fills every place with the same clothes, so that removing one of them later frees a single
    // place.
    static void FillBag() {
        while (EquipmentManager::CanAddItem()) EquipmentManager::AddItem(kClothes, 1, 1);
    }
    /// How much of an item the player has; a piece of equipment counts as one.
    static int64_t Held(int id) {
        if (id == kCoins) return SetInfo::Coin_Count();
        if (id == kGems) return SetInfo::Gem_Count();
        if (id == kExperience) return GameManager::instance->Experience;
        // Whatever is neither a currency nor equipment is a stack, whose size is read directly.
        if (!IsEquipment(id)) return EquipmentManager::GetMatSize(id);
        return std::ranges::count(EquipmentManager::equipmentInBag, id, &Equipment::id);
    }
    // Equipment that finds no room stays in this count, so tests can tell left behind from lost.
    static size_t Lying() { return SceneRoot().GetAllInChildren<DropItem>().size(); }
};

TEST_F(LootTest, EachKindOfPickUpIsCreditedOnceAfterTwoSeconds) {
    // The name of the pile and the item must agree: a Gem pile set up with coins pays nothing. A
    // piece of equipment counts once even with a count of 4, while two eggs count as two.
    const struct {
        const char* pile;
        int id, count, gain;
    } cases[] = {{"Coin", kCoins, 70, 70},       {"Coinx2", kCoins, 9, 9},     {"Gem", kGems, 12, 12},
                 {"Gem", kCoins, 12, 0},         {"Stone", kStone, 35, 35},    {"Exp", kExperience, 1, 1},
                 {"Mat", kRingFragment, 20, 20}, {"Equipment_3", 50003, 4, 1}, {"Equipment_1", Egg(3, 1), 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pile);
        const int64_t before = Held(c.id);
        DropPile(fmt::format("Drop/{}", c.pile), Centre() + kRight * 6.0f)->Init(c.id, c.count);
        // Checked just before the two seconds are up and again at 3.4, so paying early, late or
        // twice all fail.
        Wait(1.9f);
        EXPECT_EQ(Held(c.id), before);
        Wait(1.5f);
        EXPECT_EQ(Held(c.id), before + c.gain);
        EXPECT_EQ(Lying(), 0);
    }
}

TEST_F(LootTest, AFarPickUpWaitsForTheHeroForAMinuteOfPlay) {
    const int64_t before = Held(kCoins);
    // The two amounts differ, so the total shows which pile was collected.
    DropPile("Drop/Coin", Centre() + kRight * 18.0f, 0)->Init(5);
    DropPile("Drop/Coin", Centre() - kRight * 18.0f, 0)->Init(100);
    Wait(30);
    Drive().Push("SetPanel");
    // 70 seconds have passed by now, but the 40 under an open panel do not count towards the
    // minute.
    Wait(40);
    Back();
    EXPECT_EQ(Lying(), 2);
    Walk({1, 0}, 1.5f);
    // 30, 1.5 and 31 seconds of play exceed the minute, so the pile on the left has vanished
    // without being paid.
    Wait(31);
    EXPECT_EQ(Held(kCoins), before + 5);
    EXPECT_EQ(Lying(), 0);
}

TEST_F(LootTest, EquipmentWaitsForRoomInTheBag) {
    FillBag();
    DropEquipment(40002, 1, Centre());
    // Two pieces for the one place freed later: one is taken then and the other has to keep
    // waiting.
    DropEquipment(40002, 1, Centre());
    ASSERT_TRUE(WaitUntil([&] { return Shows("Your bag is full"); }, 3));
    Wait(3);
    EXPECT_EQ(Held(40002), 0);

    EquipmentManager::MinusItem(kClothes, 1);
    Wait(2);
    EXPECT_EQ(Held(40002), 1);
    EXPECT_EQ(Lying(), 1);
}

TEST_F(LootTest, AFieldOfPilesAddsOnlyAFewDrawCalls) {
    // Lets the arena settle before the picture that serves as the baseline.
    Wait(2);
    const Driver::Picture empty = Drive().Shot();
    for (const char* pile : {"Drop/Coin", "Drop/Coinx2", "Drop/Gem", "Drop/Stone", "Drop/Mat"})
        for (int i = 0; i < 25; ++i) DropPile(pile, Centre(), 4)->Init(kStone, 1);
    // 125 piles of five kinds lie there now.
    Wait(1);
    const Driver::Picture full = Drive().Shot();
    EXPECT_LE(full.drawCalls, empty.drawCalls + 10);
    // Proves that the piles are really in the picture; without it the limit on draw calls could be
    // met by drawing nothing.
    EXPECT_GT(full.triangles, empty.triangles + 3000);
    EXPECT_LE(full.triangles, 30000);
}

TEST_F(LootTest, ABossesLevelCapsTheQualityThatItsRoomDraws) {
    GameManager::instance->mRoomID = 27;
    // The weights add up to 10,000 and allow only qualities 2, 3 and 4 before the boss's level
    // caps them.
    EnemyManager::dropmsg.dropInfos.at(27).percent = {0, 0, 1000, 5500, 3500, 0, 0};
    // At level 4 the cap lies below all that the room can draw, so each piece comes out as 1. At 9
    // all become 2, at 19 only quality 4 is lowered, and at 25 nothing is.
    for (const auto& [level, least, best] : {std::tuple{4, 1, 1}, {9, 2, 2}, {19, 2, 3}, {25, 2, 4}}) {
        std::set<int> qualities;
        // Enough draws that even the quality with one chance in ten is almost sure to turn up.
        for (int i = 0; i < 60; ++i)
            for (const Loot& piece : DropManager::GetBossBoxEquip2(level))
                qualities.insert(int(ItemFrame::Definition(piece.id).quality));
        // The set is ordered, so its first and last elements are the lowest and highest quality
        // seen.
        EXPECT_EQ(*qualities.begin(), least) << level;
        EXPECT_EQ(*qualities.rbegin(), best) << level;
    }
}

class ChestTest : public LootTest {
protected:
    static LootList Contents() { return ChestManager::_instance->GetItemFormBox(false); }

    /// The hero kills a boss, and its chest comes to him once its coins have.
    void WinChest() {
        const Ref<EnemySpwaner> point = Stage(1024, 5, EnemyType::boss);
        // A strong weapon together with invincibility and automatic attack lets the fight end
        // without steering.
        EquipmentManager::EquipmentByData(kWeapons + 7, slot::kWeapon);
        EquipmentManager::UpdatePlayerProperty();
        GMLevelPanel::invincible = GMLevelPanel::autoAttck = true;
        ASSERT_TRUE(WaitUntil([&] { return !point->enemy; }, 90)) << Drive().State().ToJson(false);
        // The point is removed so that its boss cannot come back while the chest is being tested.
        Destroy(point->Owner());
        AwaitChest();
    }
    void AwaitChest() {
        ASSERT_TRUE(WaitUntil(
            [&] {
                // The kill may bring a level-up, whose panel would lie over the chest's; it is
                // closed as often as it is found.
                if (TopPanel() == "LevelUpPanel") Back();
                return TopPanel() == "ChestPanel";
            },
            15));
        Wait(0.6f);
    }
    /// Rerolls by video until a reward is of the kind wanted, and gives its card.
    int CardWith(bool (*wanted)(int id)) {
        // Bounded, so that a reward that never comes ends the test instead of hanging it.
        for (int tries = 0; tries < 30; ++tries) {
            const LootList rewards = Contents();
            for (int i = 0; i < std::ssize(rewards); ++i)
                if (wanted(rewards[i].id)) return i;
            WatchVideo("Choice/Reroll");
        }
        // Thrown because ASSERT macros cannot be used in a function that returns a value; the
        // framework reports the exception as a failure.
        throw std::runtime_error("the chest never held the reward");
    }
    void Pick(int card) {
        Tap(fmt::format("ChestPanel/Choice/Cards/Card_{}", card));
        Wait(0.5f);
    }
    void WatchVideo(const std::string& button) {
        Tap("ChestPanel/" + button);
        Wait(6);
        // The clip may already be gone, or may not have been shown at all, so its close button is
        // tapped only if it is there.
        if (FindInInterface("VideoClip/Close")) Tap("VideoClip/Close");
        Wait(2);
    }
    static bool IsFragment(int id) { return id >= kWeaponFragment && id <= kPetFragment; }
};

TEST_F(ChestTest, ABossChestIsClaimedPlainAndPaysOnce) {
    ASSERT_NO_FATAL_FAILURE(WinChest());
    ExpectTidyScreen();
    ASSERT_EQ(Contents().size(), 3);
    // Fragments form a stack that the player starts without, so the amount held afterwards is
    // exactly the reward.
    const int card = CardWith(IsFragment);
    const Loot reward = Contents().at(card);
    Pick(card);
    ExpectTidyScreen();
    Tap("ChestPanel/Offer/Claim");
    // Tapped right after the claim: the second button must not pay the reward again.
    Tap("ChestPanel/Offer/Double");
    Wait(8);
    EXPECT_THAT(Panels(), ElementsAre("GamePanel"));
    EXPECT_EQ(Held(reward.id), reward.count);
    EXPECT_EQ(SetInfo::BoxOpenCount(), 2);
    EXPECT_FALSE(FindComponent<DropBox>());
}

/// The parameter is the screen's height.
class ChestRowsTest : public ChestTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Set before the base class starts the game, because the screen is created with this
        // height.
        options.height = GetParam();
        ChestTest::SetUp();
    }
};

TEST_P(ChestRowsTest, FillTheScreenWithoutMeeting) {
    // Top to bottom; the chest stands on its ribbon, and the hint lies between the ribbon and the cards.
    const auto area = [](const std::string& path) {
        return FindInInterface("ChestPanel(Clone)/" + path)->Get<Rect>()->ScreenArea();
    };
    // Heights grow upwards, so the bottom of each row must not lie below the top of the next. From
    // the chest to the last row they must also span nine tenths of the screen, 864 units at 960.
    const auto expectStacked = [&](const std::vector<std::string>& rows) {
        for (size_t row = 1; row < rows.size(); ++row)
            EXPECT_GE(area(rows[row - 1]).min.y, area(rows[row]).max.y) << rows[row - 1] << " meets " << rows[row];
        const float top = area("Stand/Chest").max.y, bottom = area(rows.back()).min.y;
        EXPECT_LE(top, Screen::Height());
        EXPECT_GE(bottom, 0);
        EXPECT_GE(top - bottom, 0.9f * Screen::Height()) << "from the chest to the way out";
    };
    ASSERT_NO_FATAL_FAILURE(WinChest());
    expectStacked({"Title", "Choice/Cards", "Choice/Msg", "Choice/Reroll", "Cancel"});
    // Kept to compare with the offer's hint, which has to appear at the same height.
    const float hint = area("Choice/Hint").Centre().y;
    EXPECT_LT(hint, area("Title").min.y);
    EXPECT_GT(hint, area("Choice/Cards").max.y);
    // Measured before a card is picked, since the offer's buttons must take over this very height.
    const float buttons = area("Choice/Reroll").Centre().y;
    Pick(0);
    ASSERT_EQ(TopPanel(), "ChestPanel");
    // The offer's buttons come where the choice's were, so no wide strip lies between them and the way out; a
    // taller screen has room for a line over the offer where the choice's hint was.
    expectStacked({"Title", "Offer/Better", "Offer/Double", "Cancel"});
    EXPECT_EQ(area("Offer/Claim").Centre().y, buttons);
    EXPECT_EQ(area("Offer/Double").Centre().y, buttons);
    // The item's strip stays by its name, with parchment under it: at 1680 high a hole of some 100 units lay
    // between the name and the strip, and one of 80 over a strip of one line.
    constexpr float kGap = 12;
    const Area card = area("Offer/Better"), note = area("Offer/Better/Note");
    // At most 48 units with the gap of 12.
    EXPECT_LE(area("Offer/Better/Name").min.y - note.max.y, 4 * kGap) << "from the name to its strip";
    EXPECT_GE(note.min.y - card.min.y, kGap) << "under the strip";
    // Nor do the cards float in a wide strip of veil: at 1680 high some 140 units lay over the offer's cards and as
    // many under them.
    constexpr float kMostVeil = 8 * kGap;
    EXPECT_LE(card.min.y - area("Offer/Claim").max.y, kMostVeil) << "under the offer";
    EXPECT_LE(area("Choice/Msg").min.y - area("Choice/Reroll").max.y, kMostVeil) << "under the choice";
    // The offer's line shows only where there is room; the branch below accepts its absence at the
    // height of 960 alone.
    if (const Ref<Object> line = FindInInterface("ChestPanel(Clone)/Offer/Hint"); line->Active()) {
        EXPECT_EQ(line->Get<Rect>()->ScreenArea().Centre().y, hint);
        EXPECT_GT(area("Offer/Hint").min.y, area("Offer/Better").max.y);
        EXPECT_LE(area("Offer/Hint").min.y - card.max.y, kMostVeil) << "over the offer";
        EXPECT_LE(area("Choice/Hint").min.y - area("Choice/Cards").max.y, kMostVeil) << "over the choice";
        // Each line stands by the cards that it explains, not in the veil between them and the ribbon: at 1280 high
        // the offer's stood 37 units over its cards, and at 1680 70.
        EXPECT_LE(area("Offer/Hint").min.y - card.max.y, 2 * kGap) << "from the offer's line";
        EXPECT_LE(area("Choice/Hint").min.y - area("Choice/Cards").max.y, 2 * kGap) << "from the choice's line";
    } else {
        EXPECT_EQ(GetParam(), 960);
    }
}

// The heights also become the names of the tests.
INSTANTIATE_TEST_SUITE_P(Height, ChestRowsTest, testing::Values(960, 1280, 1680), testing::PrintToStringParamName());

TEST_F(ChestTest, AVideoDoublesAStack) {
    ASSERT_NO_FATAL_FAILURE(WinChest());
    const int card = CardWith(IsFragment);
    const Loot reward = Contents().at(card);
    Pick(card);
    WatchVideo("Offer/Double");
    // Twice the count and not three times: the video's payment replaces the plain claim.
    EXPECT_EQ(Held(reward.id), 2 * reward.count);
    EXPECT_EQ(TopPanel(), "GamePanel");
}

TEST_F(ChestTest, AVideoClosedEarlyChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(WinChest());
    const int card = CardWith(IsFragment);
    const LootList rewards = Contents();
    // Doubling comes last, because picking a card leaves the choice to which the other two buttons
    // belong.
    for (const std::string button : {"Choice/Reroll", "Choice/TakeAll", "Offer/Double"}) {
        if (button == "Offer/Double") Pick(card);
        Tap("ChestPanel/" + button);
        // Closes the clip before it has earned its reward, after which the panel, the rewards and
        // the holdings must be as before.
        SkipVideo();
        Wait(2);
        ASSERT_EQ(TopPanel(), "ChestPanel") << button;
        EXPECT_EQ(Contents(), rewards) << button;
        EXPECT_EQ(Held(rewards.at(card).id), 0) << button;
    }
}

TEST_F(ChestTest, BetterEquipmentIsOfferedAtAHigherLevelAndOtherEquipmentTwice) {
    float notes[2]{};  // The height of the offer's note: its quality and a figure, or its quality alone.
    // The first round offers one ring at a higher level. In the second he already wears a better
    // one, so the offer is two of the same.
    for (const bool wearsBetter : {false, true}) {
        if (wearsBetter) EquipmentManager::EquipmentByData(kRings + 2, slot::kRightRing);
        ChestManager::_instance->Show(Centre() + kForward * 5.0f, 1, 0, true, 0);
        ASSERT_NO_FATAL_FAILURE(AwaitChest());
        const int card = CardWith([](int id) { return id >= kRings && id < kPets; });
        const int id = Contents().at(card).id;
        // Read again in each round, as the ring from the first may still be in the bag.
        const int64_t before = Held(id);
        Pick(card);
        ExpectTidyScreen();
        const std::string offer = TextAt("ChestPanel/Offer/Better/Item/Amount");
        notes[wearsBetter] = FindInInterface("ChestPanel/Offer/Better/Note")->Get<Rect>()->Height();
        WatchVideo("Offer/Double");
        // The flag adds as 0 or 1, so one piece is expected in the first round and two in the
        // second.
        EXPECT_EQ(Held(id), before + 1 + wearsBetter);
        if (wearsBetter) {
            EXPECT_EQ(offer, "x2");
        } else {
            // The level promised on the card must be that of the piece which reached the bag.
            const int level = (*std::ranges::find(EquipmentManager::equipmentInBag, id, &Equipment::id))->level;
            EXPECT_EQ(offer, ItemFrame::LevelText(level));
            EXPECT_THAT(level, AnyOf(3, 4, 5, 6, 7));
        }
    }
    EXPECT_LT(notes[1] + 20, notes[0]) << "the strip of a note of one line fits it";
}

TEST_F(ChestTest, ARerolledChestPaysItsNewRewards) {
    ASSERT_NO_FATAL_FAILURE(WinChest());
    const LootList first = Contents();
    WatchVideo("Choice/Reroll");
    const LootList second = Contents();
    // Without a real change the payment below could come from the old rewards unnoticed.
    EXPECT_NE(first, second);

    std::map<int, int64_t> expected;
    for (const Loot& reward : second)
        if (IsEquipment(reward.id) || IsFragment(reward.id))
            expected.try_emplace(reward.id, Held(reward.id)).first->second += reward.count;
    ASSERT_FALSE(expected.empty());
    WatchVideo("Choice/TakeAll");
    for (const auto& [id, count] : expected) EXPECT_EQ(Held(id), count) << id;
}

TEST_F(ChestTest, WithAFullBagEquipmentIsLeftOnTheGround) {
    FillBag();
    ASSERT_NO_FATAL_FAILURE(WinChest());
    // Only equipment needs a place in the bag; a stack would be paid even now.
    const int card = CardWith(IsEquipment);
    const int id = Contents().at(card).id;
    Pick(card);
    Tap("ChestPanel/Offer/Claim");
    Wait(5);
    EXPECT_EQ(Held(id), 0);
    EXPECT_EQ(Lying(), 1);

    EquipmentManager::MinusItem(kClothes, 1);
    Wait(2);
    EXPECT_EQ(Held(id), 1);
}

TEST_F(ChestTest, ASecondChestPaysItsOwnRewards) {
    // Without videos the panel skips its offer, so picking a card pays at once.
    platform::services::SetCondition(platform::Service::video, platform::Condition::Absent);
    SetInfo::BoxOpenCount(2);
    ChestManager::_instance->Show(Centre() + kForward * 5.0f, 1, 0, false, 0);
    ChestManager::_instance->Show(Centre() - kForward * 5.0f, 1, 0, true, 0);
    std::set<bool> kinds;
    for (int claimed = 1; claimed <= 2; ++claimed) {
        ASSERT_NO_FATAL_FAILURE(AwaitChest());
        // The order in which the two chests open is not assumed; the set only has to hold both
        // kinds at the end.
        kinds.insert(ChestManager::_instance->current->isboss);
        const int weapon = Contents().front().id;
        EXPECT_THAT(weapon, AnyOf(20003, 20103, 20203));
        // Both chests may hold the same weapon, so the count is read anew for each.
        const int64_t before = Held(weapon);
        Pick(0);  // Without a video there is no offer.
        EXPECT_EQ(Held(weapon), before + 1);
    }
    EXPECT_EQ(kinds.size(), 2);
    Wait(5);
    EXPECT_EQ(TopPanel(), "GamePanel");
}

TEST_F(ChestTest, ACancelledChestGoesAwayUnclaimedAndIsUsedAgainOnce) {
    ChestManager::_instance->Show(Centre() + kForward * 5.0f, 1, 0, false, 0);
    ASSERT_NO_FATAL_FAILURE(AwaitChest());
    Wait(5);
    Tap("ChestPanel/Cancel");
    Wait(4);
    // Still at its starting value, since a cancelled chest does not count as opened.
    EXPECT_EQ(SetInfo::BoxOpenCount(), 1);
    EXPECT_FALSE(FindComponent<DropBox>());

    for (int i = 0; i < 2; ++i) ChestManager::_instance->Show(Centre() + kForward * 9.0f, 1, 0, false, 0);
    // Two chests stand there and the manager has two children: one call took the cancelled chest
    // again and the other made a new one. Three children would mean no reuse, and one chest that
    // it was handed out twice.
    EXPECT_EQ(SceneRoot().GetAllInChildren<DropBox>().size(), 2);
    EXPECT_EQ(ChestManager::_instance->Owner().ChildCount(), 2);
}

TEST_F(ChestTest, ItsPanelClosesItselfUnderTheLevelUpThatItsExperienceBrings) {
    // With this set, taking all pays at once, without the clip that the other tests wait for.
    SetInfo::Shop_VIP(true);
    // One point short of the next level, so whatever experience the chest holds is enough.
    GameManager::instance->AddExp(GameManager::instance->GetMaxExp(0) - 1);
    ChestManager::_instance->Show(Centre() + kForward * 5.0f, 1, 0, false, 0);
    ASSERT_NO_FATAL_FAILURE(AwaitChest());
    // Called only to reroll until experience is among the rewards; all are taken, so the card does
    // not matter.
    CardWith([](int id) { return id == kExperience; });
    Tap("ChestPanel/Choice/TakeAll");
    Wait(0.5f);
    // The list is exact: the chest's panel must be gone although the level-up opened over it.
    EXPECT_THAT(Panels(), ElementsAre("GamePanel", "LevelUpPanel"));
}

}  // namespace
}  // namespace talvor
