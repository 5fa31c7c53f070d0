/*
 * Plays the item screens of a running game by tapping objects found by path, then reads the
 * outcome from the item store, the coins, the top panel and the texts shown. OpenBagWith sets up
 * the stock and starts play, so a change to options.height comes before it. Cells are named by
 * position, and an item worn or composed can shift the ones behind it. Tests that call Restart
 * check what was saved and not just what was in memory.
 */
#include "combat/hero/player_message.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/text/strings.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "items/screens/cells.h"
#include "items/screens/item_popups.h"
#include "items/store/equipment_manager.h"
#include "tests/support/game_test.h"

namespace talvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Store = EquipmentManager;
/// Ids with levels, or with counts.
using Items = std::vector<std::pair<int, int>>;

class ItemScreensTest : public GameTest {
protected:
    /// Starts a player who owns just these, and opens his bag.
    void OpenBagWith(const Items& items, int64_t coins = 0) {
        Prepare([&] { SetInfo::Coin_Free(coins); });
        StartPlaying();
        // Empties the bag and the worn slots in memory, writes both, and recomputes the attributes
        // before the rewards come in. Left-over items would shift the cell positions and raise the
        // attack that tests take as bare.
        Store::equipmentInBag.clear();
        Store::equipmentInClothing = {};
        Store::SaveBag_Equ();
        Store::SaveEquipment();
        Store::UpdatePlayerProperty();
        for (const auto& [id, number] : items) Store::AddReward(id, number);
        Press("GamePanel/Bt_Group/Button_Bag");
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_EQ(TopPanel(), "EquPanel");
    }

    void Press(const std::string& path) {
        Tap(Path(path));
        Wait(0.25f);
    }
    void OpenItem(int position) { Press(fmt::format("EquPanel/Equipment/Cell{}", position)); }
    // A worn item leaves the bag and those behind it move up, so Wear(0) three times takes three
    // different items. When the item is refused, or a ring needs a choice, the popup stays open.
    void Wear(int position) {
        OpenItem(position);
        Press("EquiMsgPanel/Equip");
    }
    // Cells keep their number while they are picked, and picks outlast a press that composed
    // nothing, so a second call can add the piece that was lacking.
    void Compose(std::initializer_list<int> cells) {
        for (int cell : cells) Press(fmt::format("ComposePanel/Items/Cell{}", cell));
        Press("ComposePanel/Actions/Compose");
    }

    static Items Bag() {
        Items items;
        for (const OwnedItem& item : Store::equipmentInBag) items.emplace_back(item->id, item->level);
        return items;
    }
    static int Worn(int slot) { return Store::equipmentInClothing[slot] ? Store::equipmentInClothing[slot]->id : 0; }
};

TEST_F(ItemScreensTest, WearsUpgradesAndResetsAnItem) {
    OpenBagWith({{20002, 1}, {item_id::kWeaponFragment, 17}}, 10'000);
    const float bare = PlayerMessage::Attack();
    Wear(0);
    const float armed = PlayerMessage::Attack();
    EXPECT_GT(armed, bare);

    Press("EquPanel/Weapon");
    for (int i = 0; i < 3; ++i) Press("EquiMsgPanel/Upgrade");  // The third lacks fragments.
    // Of 17 fragments 2 are left, so two upgrades took 15, and 3000 of the 10,000 coins. The next
    // alone asks for 15, so the third press must change neither level nor coins.
    EXPECT_EQ(TextAt(Path("EquiMsgPanel/Header/Level")), "Lv.3");
    EXPECT_TRUE(Shows("2/15"));
    EXPECT_EQ(SetInfo::Coin_Count(), 7000);
    EXPECT_GT(PlayerMessage::Attack(), armed);

    Press("EquiMsgPanel/Reset");
    Press("EquiMsgPanel/Confirm");
    Press("EquiMsgPanel/Confirm");
    EXPECT_EQ(PlayerMessage::Attack(), armed);
    Press("EquiMsgPanel/ResetPanel/Close");
    Press("EquPanel/Weapon");
    Press("EquiMsgPanel/TakeOff");

    Restart();
    EXPECT_THAT(Bag(), ElementsAre(Pair(20002, 1)));
    EXPECT_EQ(SetInfo::Coin_Count(), 10'000);
    EXPECT_EQ(Store::GetMatSize(item_id::kWeaponFragment), 17);
}

TEST_F(ItemScreensTest, ComparesWithTheWornItemKeepsToTheLevelGateAndSendsForCoins) {
    OpenBagWith({{20004, 1}, {20001, 1}, {20000, 1}});
    Wear(1);
    // With 20001 worn the bag holds 20004 and 20000, so position 1 is now the weaker 20000 and the
    // difference shown is negative.
    OpenItem(1);
    EXPECT_TRUE(Shows("(-34)"));
    EXPECT_TRUE(Shows("(Needs Epic)"));
    Back();
    Wait(0.1f);
    // The hero is below level 13, so Equip changes nothing and the popup stays open for the checks
    // that follow.
    Wear(0);
    EXPECT_TRUE(Shows("(+591)"));
    EXPECT_EQ(TextAt(Path("EquiMsgPanel/NeedLevel")), "Hero level needed：13");
    EXPECT_EQ(Worn(slot::kWeapon), 20001);

    Press("EquiMsgPanel/Upgrade");
    EXPECT_EQ(TopPanel(), "ShopPanel");
    Back();
    Wait(0.1f);
    EXPECT_EQ(TopPanel(), "EquiMsgPanel");
    EXPECT_EQ(TextAt(Path("EquiMsgPanel/Header/Level")), "Lv.1");
}

TEST_F(ItemScreensTest, AThirdRingAsksWhichToReplace) {
    OpenBagWith({{40000, 1}, {40100, 1}, {40200, 1}});
    // The first ring goes to the left slot, the second to the right. The third finds both taken
    // and opens the chooser; closing that leaves the ring in the bag.
    for (int i = 0; i < 3; ++i) Wear(0);
    Press("EquiMsgPanel/Chooser/Close");
    EXPECT_THAT(Bag(), ElementsAre(Pair(40200, 1)));
    Press("EquiMsgPanel/Equip");
    Press("EquiMsgPanel/RingRight");
    EXPECT_EQ(TopPanel(), "EquPanel");
    EXPECT_EQ(Worn(slot::kLeftRing), 40000);
    EXPECT_EQ(Worn(slot::kRightRing), 40200);
    EXPECT_THAT(Bag(), ElementsAre(Pair(40100, 1)));
}

TEST_F(ItemScreensTest, ComposingRefundsLevelsAndSurvivesTheBackKey) {
    OpenBagWith({{30001, 3}, {30001, 1}, {30001, 1}, {20000, 1}});
    Press("EquPanel/Actions/Compose");
    // Only two of the three picks count, so nothing is composed. The next call adds cell 2 to them
    // and completes the set.
    Compose({0, 1, 3});  // The weapon cannot join them.
    EXPECT_EQ(Bag().size(), 4u);
    Compose({2});
    Back();
    Wait(1);
    EXPECT_EQ(TopPanel(), "EquPanel");

    Restart();
    EXPECT_THAT(Bag(), testing::UnorderedElementsAre(Pair(30002, 1), Pair(20000, 1)));
    // The level 3 input pays back 3000 coins and 15 fragments, as much as the two upgrades cost in
    // the first test.
    EXPECT_EQ(SetInfo::Coin_Count(), 3000);
    EXPECT_EQ(Store::GetMatSize(item_id::kClothesFragment), 15);
}

TEST_F(ItemScreensTest, TheResultTakesThePlaceOfTheFirstWornInput) {
    OpenBagWith({{40000, 1}, {40000, 1}, {40000, 1}});
    Wear(0);
    Wear(0);
    Press("EquPanel/Actions/Compose");
    // Of the two worn rings the right one is picked first, so the result goes there and the left
    // slot is emptied. The bag's ring, though picked before the left one, has no say in it.
    Compose({2, 0, 1});  // The right ring, the bag's, the left ring.
    Wait(1);
    Press("ComposePanel/Done");

    Restart();
    EXPECT_THAT(Bag(), IsEmpty());
    EXPECT_EQ(Worn(slot::kLeftRing), 0);
    EXPECT_EQ(Worn(slot::kRightRing), 40001);
}

TEST_F(ItemScreensTest, ComposingBelowTheLevelGateAsksFirstAndFillsTheBag) {
    OpenBagWith({{20003, 1}, {20003, 1}, {20003, 1}});
    const float bare = PlayerMessage::Attack();
    Wear(0);
    Press("EquPanel/Actions/Compose");
    Compose({0, 1, 2});
    Press("ComposePanel/Prompt/Cancel");
    EXPECT_EQ(Bag().size(), 2u);
    Compose({0, 1, 2});
    Press("ComposePanel/Prompt/Confirm");
    // 20004 needs hero level 13, so it goes to the bag and not to the slot its input left. The
    // attack must fall to the bare value at once, without a restart.
    EXPECT_EQ(PlayerMessage::Attack(), bare);

    Restart();
    EXPECT_THAT(Bag(), ElementsAre(Pair(20004, 1)));
    EXPECT_EQ(Worn(slot::kWeapon), 0);
    EXPECT_TRUE(SetInfo::Compose_4());
}

TEST_F(ItemScreensTest, TheHighestQualityCannotBeComposed) {
    OpenBagWith({{20007, 1}, {20007, 1}, {20007, 1}});
    Press("EquPanel/Actions/Compose");
    EXPECT_TRUE(Shows("nothing to compose"));
}

TEST_F(ItemScreensTest, SplitsTheMarkedItemsButNoPets) {
    OpenBagWith({{40003, 9}, {20001, 1}, {30000, 1}, {50000, 1}});
    Press("EquPanel/Actions/Split");
    Press("SplitPanel/Items/Cell1");
    Press("SplitPanel/Quality3");  // Replaces the mark made by hand.
    Press("SplitPanel/Actions/Split");

    Restart();
    // The ring and the clothes pay back fragments of their own kinds, and the coins, which began
    // at zero, are the two refunds together.
    EXPECT_THAT(Bag(), ElementsAre(Pair(20001, 1), Pair(50000, 1)));
    EXPECT_EQ(Store::GetMatSize(item_id::kRingFragment), 20);
    EXPECT_EQ(Store::GetMatSize(item_id::kClothesFragment), 5);
    EXPECT_EQ(SetInfo::Coin_Count(), 3500);
}

TEST_F(ItemScreensTest, BagRoomDoublesInPriceAndThePriceSaturates) {
    OpenBagWith({}, 4000);
    for (int i = 0; i < 3; ++i) Press("EquPanel/Expand");
    // A new bag has 18 places and a purchase adds 6. The prices are 1200 and 2400, which leaves
    // 400 of 4000; the third would cost 4800 and is refused.
    EXPECT_EQ(SetInfo::Coin_Count(), 400);
    EXPECT_TRUE(Shows("0/30"));
    Restart();
    EXPECT_EQ(Store::EmptyCount(), 30);
    EXPECT_EQ(SetInfo::Coin_Count(), 400);

    // At 40 the doubled price would be far beyond 32 bits. It stops at INT32_MAX, which leaves
    // 852,516,353 of three billion coins, an amount that itself needs 64 bits.
    SetInfo::Guide_Level(40);
    SetInfo::Coin_Free(3'000'000'000);
    Press("GamePanel/Bt_Group/Button_Bag");
    Press("EquPanel/Expand");
    EXPECT_EQ(SetInfo::Coin_Count(), 3'000'000'000 - INT32_MAX);
}

TEST_F(ItemScreensTest, CompoundingKeepsToItsStackWhileTheListIsSorted) {
    options.height = 1680;
    OpenBagWith({{item_id::kPetFragment, 10}, {item_id::kWeaponFragment, 1}});
    // The weapon fragments are in cell 0 and the pet fragments in cell 1. The egg added next moves
    // both down one, so a popup that kept only position 1 would then spend the weapon fragment.
    Press("EquPanel/Materials/Cell1");
    Store::AddItem(item_id::Egg(3, 0), 1, 1);  // It is listed first.
    Press("MatMsgPanel/Compound");
    // Each press spends five of the ten. The second takes the last five, and with its stack gone
    // the popup closes.
    EXPECT_EQ(TextAt(Path("MatMsgPanel/Count")), "5/5");
    Press("MatMsgPanel/Compound");
    EXPECT_EQ(TopPanel(), "EquPanel");
    EXPECT_EQ(Store::GetMatSize(item_id::kEggs), 2);
    EXPECT_EQ(Store::GetMatSize(item_id::kWeaponFragment), 1);
}

TEST_F(ItemScreensTest, TheTutorialLeadsThroughWearingTheFirstItem) {
    options.height = 1680;  // Where a short bag leaves the most room to its stage.
    OpenBagWith({{20000, 1}});
    Back();
    Wait(0.1f);
    GameManager::instance->needGUide_Equipment = true;
    Drive().Push("EquPanel");
    Wait(0.1f);
    EXPECT_LT(Distance(FindInInterface(Path("EquPanel/EquipGuide/Item"))->Position(),
                       FindInInterface(Path("EquPanel/Equipment/Cell0"))->Position()),
              2);
    Press("EquPanel/EquipGuide/Item");
    Press("EquiMsgPanel/Guide/Spot");
    Wait(1.5f);
    Press("EquPanel/EquipGuide/Close");
    EXPECT_EQ(TopPanel(), "GamePanel");
    EXPECT_EQ(Worn(slot::kWeapon), 20000);

    GameManager::instance->needGUide_Equipment = true;
    Drive().Give(30000, 1, 1);
    Drive().Push("EquPanel");
    Press("EquPanel/EquipGuide/Item");
    Press("EquiMsgPanel/Guide/Spot");
    Back();
    Wait(0.1f);
    EXPECT_FALSE(GameManager::instance->needGUide_Equipment) << "the back key ends it as the close button does";
}

TEST_F(ItemScreensTest, AShortBagReachesDownToItsBarOnATallScreen) {
    for (auto [height, materials] : {std::pair(1680, 0), {1680, 2}, {960, 2}}) {
        options.height = height;
        Items items{{20000, 1}};
        if (materials > 0) items.insert(items.end(), {{item_id::kWeaponFragment, 3}, {item_id::kPetFragment, 3}});
        OpenBagWith(items);
        const Object& tray = *FindInInterface(Path("EquPanel/Materials"));
        EXPECT_EQ(std::ranges::count_if(tray.Children(), [](const Object* cell) { return cell->Active(); }), materials)
            << height << ": the materials, and no free places";
        const ScrollView& list = *FindInInterface(Path("EquPanel/Scroll"))->Get<ScrollView>();
        if (height == 1680) {
            EXPECT_EQ(list.Content().Height(), list.Viewport().Height()) << "the stage takes the rest";
        }
        // The height counts from the next start, so the game is ended before the loop goes on.
        Quit();
    }
}

TEST_F(ItemScreensTest, ComposeAndSplitShowTheBagsRoomAndGiveTheRestToTheirStage) {
    // A new bag has room for 18. A list too long for the height that the template gives it keeps the whole rows of
    // that height, and its stage the template's height and the part of a row that is left.
    struct Case {
        const char *panel, *stage;
        // The last number counts the active cells, used and free. A row holds 6, so 40 items take
        // 7 rows and show 42 cells.
        int height, items, cells;
        float stageHeight;  // 0: what a short list leaves
    };
    for (const Case& c : {Case{"Compose", "ComposePanel/Altar", 1680, 4, 18, 0},
                          {"Compose", "ComposePanel/Altar", 960, 4, 12, 0},
                          {"Compose", "ComposePanel/Altar", 1680, 40, 42, 668 + 80},
                          {"Split", "SplitPanel/Yield", 1680, 4, 18, 0},
                          {"Split", "SplitPanel/Yield", 960, 4, 18, 188 + 6},
                          {"Split", "SplitPanel/Yield", 1680, 40, 42, 448 + 26}}) {
        const std::string where = fmt::format("{} at {} with {}", c.panel, c.height, c.items);
        options.height = c.height;
        OpenBagWith(Items(c.items, {20000, 1}));
        Press(fmt::format("EquPanel/Actions/{}", c.panel));
        const std::string panel = c.panel + std::string("Panel");
        const Object& content = *FindInInterface(Path(panel + "/Items/Content"));
        const auto shown = std::ranges::count_if(content.Children(), [](const Object* cell) { return cell->Active(); });
        EXPECT_EQ(shown, c.cells) << where;
        const Area list = FindInInterface(Path(panel + "/Items"))->Get<Rect>()->ScreenArea();
        const Area stage = FindInInterface(Path(c.stage))->Get<Rect>()->ScreenArea();
        // Screen y grows upwards: the stage's lower edge is compared with the list's upper edge.
        EXPECT_NEAR(stage.min.y, list.max.y, 12.5f) << where << ": the stage reaches down to the list";
        if (c.stageHeight > 0) {
            EXPECT_EQ(stage.Size().y, c.stageHeight) << where;
        } else {
            const float lowest = content.Children().back()->Get<Rect>()->ScreenArea().min.y;
            EXPECT_LT(lowest - list.min.y, 30) << where << ": an empty strip under the last row";
        }
        Quit();
    }
}

TEST_F(ItemScreensTest, TheSmallCardPreviewsAndBuysALevel) {
    OpenBagWith({{20000, 1}, {item_id::kWeaponFragment, 5}}, 1000);
    Spawn("Prototypes/ShowMessage", FindObject("Canvas"))
        ->Get<ShowMessage>()
        ->ShowEquipmentItem(0, BagItemType::背包装备);
    EXPECT_TRUE(Shows("44   "));
    Press("ShowMessage/Upgrade");
    EXPECT_THAT(Bag(), ElementsAre(Pair(20000, 2)));
}

TEST(FreeCells, FillTheRowBegunAndEveryRowInSight) {
    // A row has 6 cells by default. At 330 high 3 rows are in sight, so 7 used cells leave 11 of
    // 18 free. 20 cells have begun a fourth row, which is still filled up to 24.
    for (auto [used, height, free] : {std::tuple(0, 1000.0f, 0),  // An empty list says so, on a bare tray.
                                      {1, 0.0f, 5},
                                      {6, 109.0f, 0},
                                      {6, 330.0f, 12},
                                      {7, 330.0f, 11},
                                      {20, 330.0f, 4}}) {
        EXPECT_EQ(FreeCells(used, height), free) << used << " in " << height;
    }
    // Here a row has 5 cells and is 128 high, so 256 shows 2 rows: 10 cells, of which 2 are used.
    EXPECT_EQ(FreeCells(2, 256, 5, 128), 8);
}

TEST_F(ItemScreensTest, EveryScreenIsTidyAtEveryHeight) {
    for (int height : {960, 1680}) {
        options.height = height;
        OpenBagWith({{20106, 12}, {20106, 1}, {20106, 1}});
        ExpectTidyScreen();
        // Each step starts from the panel that the one before left open, so their order matters.
        for (const char* step : {"EquPanel/Info", "EquPanel/Attributes/Close", "EquPanel/Equipment/Cell0",
                                 "EquiMsgPanel/Reset", "EquiMsgPanel/ResetPanel/Close", "EquPanel/Actions/Split",
                                 "SplitPanel/Close", "EquPanel/Actions/Compose"}) {
            Press(step);
            ExpectTidyScreen();
        }
        Compose({0, 1, 2});
        ExpectTidyScreen();
        Press("ComposePanel/Prompt/Confirm");
        Wait(1.5f);
        ExpectTidyScreen();
        Quit();
    }
}

}  // namespace
}  // namespace talvor
