/*
 * Plays the skill, talent and box screens of the running game with taps and waits, and compares
 * what is shown with what is stored. A test writes its starting values, starts the game, opens a
 * panel and then reads texts, screen areas and counters. Prices, caps and saving are checked by
 * buying, restarting and reading again, while the layout tests start a new game for several screen
 * heights. The test at the end needs no screen: it rolls box contents from a fixed seed.
 */
#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "core/panels/ui_manager.h"
#include "engine/scene/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "items/boxes/box_contents.h"
#include "items/boxes/box_panel.h"
#include "items/store/equipment_manager.h"
#include "tests/support/game_test.h"

namespace talvor {
namespace {

using testing::HasSubstr;

constexpr Skilltype kTalents[] = {Skilltype::攻击力,   Skilltype::生命上限,     Skilltype::生命回复加成,
                                  Skilltype::吸血比例, Skilltype::攻击速度加成, Skilltype::暴击率,
                                  Skilltype::攻击距离, Skilltype::伤害减免,     Skilltype::装备强化};
const std::string kRows = "SkillPanel/List/Content/SkillItem";
const std::string kAwaken = "RandomPanel/Body/Board/Awaken";

struct DrawsTest : GameTest {
    /// A hero of that level (from 0), who holds a talent point for each level that he has not spent.
    void Open(std::string_view panel, int level, int coins, int gems) {
        // The values must be in place before StartPlaying. A test may call Prepare itself before
        // Open, and what it set there still holds; the test of the skill cap relies on this.
        Prepare([&] {
            SetInfo::PlayerLevel(level);
            SetInfo::Coin_Free(coins);
            SetInfo::Gem_Free(gems);
        });
        StartPlaying();
        Drive().Push(panel);
    }
    static int TalentLevels() {
        int sum = 0;
        for (Skilltype type : kTalents) sum += SetInfo::GetRandomSkill_Level(type);
        return sum;
    }
    static int Points() { return EquipmentManager::GetMatSize(item_id::kTalentPoint); }
    static size_t Bag() { return EquipmentManager::equipmentInBag.size(); }
    // Buys a box, waits until its opening has played out and closes it, so that the next one can
    // be bought. The caller must see to enough gems and room in the bag.
    void OpenBox(const std::string& box) {
        Tap("BoxPanel/Body/" + box + "/Buy");
        Wait(7);
        Tap("BoxPanel/Opening/Continue");
    }
};

TEST_F(DrawsTest, BuyingASkillRaisesTheHerosValueUntilTheCoinsRunOut) {
    // Exactly the price of the first level, so one purchase leaves nothing for a second.
    Prepare([] { SetInfo::Coin_Free(10); });
    StartPlaying();
    const float attack = PlayerController::_instance->Attack();
    Tap("GamePanel/Bt_Group/Button_Skill");
    EXPECT_EQ(TextAt(kRows + "/Effect"), "Attack\n100 → 150");
    EXPECT_EQ(TextAt(kRows + "[2]/Locked/Label"), "Level 4");
    Tap(kRows + "/Offer/Buy");
    EXPECT_EQ(SetInfo::Coin_Count(), 0);
    // Asks the live hero as well as the sheet: the purchase has to reach him without a restart.
    EXPECT_GE(PlayerController::_instance->Attack(), attack + 50);
    EXPECT_THROW(Tap(kRows + "/Offer/Buy"), UsageError);
    Tap(kRows + "/Offer/Shop");
    EXPECT_EQ(TopPanel(), "ShopPanel");
    Restart();
    EXPECT_EQ(SetInfo::GetSkillsLevel(Skilltype::攻击力), 1);
    EXPECT_EQ(SetInfo::Attack(), 150);
}

TEST_F(DrawsTest, ASkillAtItsCapIsSoldNoMore) {
    Prepare([] { SetInfo::SetSkillsLevel(Skilltype::攻击速度加成, 19); });
    Open("SkillPanel", 11, 1'000'000'000, 0);
    const std::string row = kRows + "[6]";
    ScrollAndTap(row + "/Offer/Buy");
    // The twentieth level costs 300 * 2^19 = 157,286,400. The 842,713,600 left over would cover
    // one more doubling, 314,572,800, so the refusal below comes from the cap and not from a lack
    // of coins.
    EXPECT_EQ(SetInfo::Coin_Count(), 1'000'000'000 - (300 << 19));
    EXPECT_THAT(TextAt(row + "/Effect"), HasSubstr("110% (Max)"));
    EXPECT_THROW(Tap(row + "/Offer/Buy"), UsageError);
}

TEST_F(DrawsTest, ADrawRaisesTheOnlyTalentThatCanStillRise) {
    Prepare([] {
        // Eight talents at 10 and health at 9 make 89 points spent. A hero of level 91 then holds
        // 2, and the one draw leaves him 1.
        for (Skilltype type : kTalents) SetInfo::SetRandomSkill_Level(type, type == Skilltype::生命上限 ? 9 : 10);
    });
    Open("RandomPanel", 91, 0, 0);
    const int64_t health = PlayerController::_instance->maxHP;
    Tap(kAwaken);
    Wait(1);
    EXPECT_TRUE(Shows("45000 -> 50000"));
    EXPECT_EQ(PlayerController::_instance->maxHP, health + 5000);
    EXPECT_EQ(Points(), 1);
    Tap("RandomPanel/Result/Prize/Continue");
    // A point is left, but all nine talents now stand at 10, so there is nothing to draw.
    EXPECT_THROW(Tap(kAwaken), UsageError);
    Tap("RandomPanel/Body/Board/Talents/Precision");
    EXPECT_TRUE(Shows("rises by 10%."));
    Drive().Tap(Vec2(10, 10));
    EXPECT_FALSE(Shows("rises by 10%."));
    EXPECT_THAT(Events(), HasSubstr("生命上限,10"));
}

// What was bought must be stored whatever cuts its show short, and a show that runs on must not
// grant it again. Three ways of leaving are tried on three kinds of purchase.
TEST_F(DrawsTest, WhatWasPaidForComesOnceHoweverTheScreenCloses) {
    Open("RandomPanel", 9, 0, 2000);
    const std::function<void(const std::string&)> interruptions[] = {[&](auto&) { Back(); }, [&](auto&) { Restart(); },
                                                                     [&](auto&) { Drive().Away(5); }};
    for (const auto& interrupt : interruptions) {
        // In the talent's highlight, while a box shakes, and halfway through the ten items of a box.
        for (const auto& [panel, button, items, after] : {std::tuple("RandomPanel", kAwaken, 0, 0.3f),
                                                          {"BoxPanel", "Big", 1, 0.8f},
                                                          {"BoxPanel", "Ten", 10, 2.2f}}) {
            SCOPED_TRACE(button);
            while (TopPanel() != "GamePanel") Back();
            // Emptied so that the count below is this purchase's alone and the rounds do not fill
            // the bag. It is saved as well, so that a restart does not bring the old items back.
            EquipmentManager::equipmentInBag.clear();
            EquipmentManager::SaveBag_Equ();
            const int levels = TalentLevels(), points = Points();
            const bool talent = items == 0;
            Drive().Push(panel);
            Tap(talent ? button : fmt::format("BoxPanel/Body/{}/Buy", button));
            Wait(after);
            interrupt(panel);
            // The check right after the interruption finds a prize that got lost; the one 7 later
            // finds a prize that was granted twice.
            for (float pause : {0.0f, 7.0f}) {
                Wait(pause);
                // The flag counts as 1 or 0, so a round with a box must leave talents and points
                // as they were.
                EXPECT_EQ(TalentLevels(), levels + talent);
                EXPECT_EQ(Points(), points - talent);
                EXPECT_EQ(Bag(), size_t(items));
            }
        }
    }
}

TEST_F(DrawsTest, EachBoxTakesItsPriceAndFillsTheSavedBag) {
    Prepare([] { SetInfo::Guide_Level(2); });
    Open("BoxPanel", 0, 0, 1000);
    // With the count at 9, the next big box has to hold a purple piece. Afterwards the screen
    // promises one within 10 boxes again.
    SetInfo::BoxPlusCount(9);
    const size_t before = Bag();
    OpenBox("Small");
    OpenBox("Big");
    EXPECT_EQ(EquipmentManager::equipmentInBag.back()->quality, EquipmentQuality::紫);
    EXPECT_TRUE(Shows("within 10 boxes"));
    OpenBox("Ten");
    // The first ten-box cost 300 and the second costs 400. After the day away below, the price is
    // back at 300.
    EXPECT_EQ(TextAt("BoxPanel/Body/Ten/Buy"), "g400");
    OpenBox("Ten");
    EXPECT_EQ(SetInfo::Gem_Count(), 1000 - 10 - 60 - 300 - 400);
    // 770 gems are spent and 230 are left, too few for another ten-box, so the Shop button is
    // there to be tapped.
    Tap("BoxPanel/Body/Ten/Shop");
    EXPECT_EQ(TopPanel(), "ShopPanel");

    Drive().Away(86'400);
    Restart();
    // 1 + 1 + 10 + 10 items, read back after the restart.
    EXPECT_EQ(Bag(), before + 22);
    SetInfo::Gem_Free(300);
    Drive().Push("BoxPanel");
    EXPECT_EQ(TextAt("BoxPanel/Body/Ten/Buy"), "g300");
    // The gems would do but the bag has no room for ten, so the purchase is refused before
    // anything is taken.
    Tap("BoxPanel/Body/Ten/Buy");
    Wait(0.5f);
    EXPECT_TRUE(Shows("Your bag is full"));
    EXPECT_EQ(SetInfo::Gem_Count(), 300);
}

TEST_F(DrawsTest, TheTenPrizesLieOnTheirStageApartAtEveryHeight) {
    constexpr float kMargin = 24, kSlack = 0.5f;
    constexpr float kNamesApart = 8;   // Long Thai and German names ran into each other in the row of four.
    constexpr float kMostUnder = 200;  // The stage and its button take a tall screen down to the thumb.
    constexpr float kRimApart = 20;    // The outer pieces of the row of four stood 7 from the rim at 1680 high.
    // Some 140 units of rays lay between the rows at 1680 high, and some 115 at 1500 in three rows.
    constexpr float kMostBetweenRows = 80;
    for (int height : {960, 1280, 1400, 1440, 1536, 1680}) {
        options.height = height;
        Prepare([] { SetInfo::Guide_Level(2); });
        Open("BoxPanel", 0, 0, 1000);
        Tap("BoxPanel/Body/Ten/Buy");
        Wait(7);
        const auto area = [](const std::string& path) {
            return FindInInterface("BoxPanel/Opening/" + path)->Get<Rect>()->ScreenArea();
        };
        const Area stage = area("Several/Frame/Stage");
        EXPECT_GE(stage.min.x, kMargin - kSlack) << height;
        EXPECT_LE(stage.max.x, Screen::Width() - kMargin + kSlack) << height;
        EXPECT_LE(stage.max.y, Screen::Height() - kMargin + kSlack) << height;
        // y grows upwards, so the button's top edge must not lie above the stage's bottom edge.
        EXPECT_LE(area("Continue").max.y, stage.min.y) << height << ": the button under the stage";
        EXPECT_LT(area("Continue").min.y, kMostUnder) << height << ": an empty band under the button";
        std::vector<Area> names, pieces;
        for (int i = 0; i < 10; ++i) {
            for (const std::string part : {"", "/Text"}) {
                const Area piece = area(fmt::format("Several/Spot{}/Cell{}{}", i, i, part));
                // Within gives the overlap of two areas. It equals the piece itself when no part
                // of the piece sticks out.
                EXPECT_EQ(piece.Within(stage), piece) << height << ": cell " << i << part << " on the stage";
            }
            const Area piece = area(fmt::format("Several/Spot{}/Cell{}", i, i));
            EXPECT_GE(piece.min.x - stage.min.x, kRimApart) << height << ": cell " << i << " by the rim";
            EXPECT_GE(stage.max.x - piece.max.x, kRimApart) << height << ": cell " << i << " by the rim";
            names.push_back(area(fmt::format("Several/Spot{}/Cell{}/Text", i, i)));
            pieces.push_back(piece);
        }
        // Each row's names end a little above the pieces of the row below, and a row stands level: at 1536 high the
        // last of a row of three stood 34 units above the others.
        for (size_t i = 0; i < pieces.size(); ++i) {
            for (size_t j = 0; j < pieces.size(); ++j) {
                const float apart = std::abs(pieces[i].Centre().y - pieces[j].Centre().y);
                // Pieces whose centres are less than half a piece's height apart count as one row.
                if (apart < pieces[i].Size().y / 2) {
                    EXPECT_LT(apart, 1) << height << ": " << i << " and " << j;
                }
            }
            // Finds the highest top edge among the pieces under this name; -1e9 stands for none. A
            // name that ends at 500 above pieces reaching up to 300 and 440 has a gap of 60, which
            // passes. The lowest row has nothing under it and is skipped.
            float below = -1e9f;
            for (const Area& piece : pieces)
                if (piece.max.y < names[i].min.y) below = std::max(below, piece.max.y);
            if (below > -1e9f) {
                EXPECT_LE(names[i].min.y - below, kMostBetweenRows) << height << ": under " << i;
            }
        }
        // The rows stand evenly spaced: at 1440 high the two rows of two stood 268 apart, the others 250.
        std::vector<float> rows;
        for (const Area& piece : pieces)
            if (std::ranges::none_of(rows, [&](float y) { return std::abs(y - piece.Centre().y) < 1; }))
                rows.push_back(piece.Centre().y);
        // Rows were collected in the order of the spots, so they are sorted before neighbours are
        // compared. The first gap is the measure for the others.
        std::ranges::sort(rows);
        for (size_t i = 2; i < rows.size(); ++i)
            EXPECT_NEAR(rows[i] - rows[i - 1], rows[1] - rows[0], 1) << height << ": rows " << i - 1 << " and " << i;
        for (size_t i = 0; i < names.size(); ++i) {
            // Widened sideways but not in height, because names in different rows may come closer
            // than that.
            const Area around{names[i].min - Vec2(kNamesApart, 0), names[i].max + Vec2(kNamesApart, 0)};
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_TRUE(around.Within(names[j]).Empty()) << height << ": the names of " << i << " and " << j;
        }
        ExpectTidyScreen();
        // Ends this game, so that the next height starts with one of its own.
        Quit();
    }
}

TEST_F(DrawsTest, OnePrizeOfABoxAndItsButtonShareTheTallestScreen) {
    // What comes out of a box and the button are scaled as they show, so on a tall screen they grow by their parent's
    // scale and their own size; the piece and its ribbon come down towards the button.
    for (int height : {960, 1680}) {
        options.height = height;
        Open("BoxPanel", 0, 0, 1000);
        Tap("BoxPanel/Body/Big/Buy");
        Wait(7);
        const auto area = [](const std::string& path) {
            return FindInInterface("BoxPanel/Opening/" + path)->Get<Rect>()->ScreenArea();
        };
        // With y growing upwards, the checks below ask for this order from top to bottom: title,
        // piece, name, button.
        const Area title = area("Single/Title"), cell = area("Single/Cell"), name = area("Single/Cell/Text"),
                   button = area("Continue");
        EXPECT_GT(title.min.y, cell.max.y) << height;
        EXPECT_GE(cell.min.y, name.max.y) << height;
        EXPECT_GT(name.min.y, button.max.y) << height;
        EXPECT_LT(name.min.y - button.max.y, 180) << height << ": bare above the button";
        EXPECT_GE(cell.Size().x, height == 1680 ? 400 : 208) << height;
        EXPECT_GE(button.Size().x, height == 1680 ? 340 : 260) << height;
        ExpectTidyScreen();
        Quit();
    }
}

TEST_F(DrawsTest, KeysOpenAsManyBoxesAsThereAreKeys) {
    Open("BoxPanel", 0, 0, 0);
    const size_t before = Bag();
    const auto shown = [&](const std::string& box) {
        return FindInInterface("BoxPanel/Body/" + box + "/Key")->ActiveInScene();
    };
    EXPECT_FALSE(shown("Small") || shown("Big"));
    FindComponent<BoxPanel>()->OpenPlusbyKey();  // No big key: nothing opens.
    Drive().Give(item_id::kSmallKey, 3, 1);
    EXPECT_TRUE(shown("Small"));
    EXPECT_EQ(TextAt("BoxPanel/Body/Small/Key/Count"), "x3");
    EXPECT_FALSE(shown("Big"));
    Tap("BoxPanel/Body/Small/Key");
    Wait(5);
    // One tap uses up all three keys, for one item each. The count was taken before the call
    // without a big key, so this also shows that the call added nothing.
    EXPECT_EQ(Bag(), before + 3);
    EXPECT_EQ(EquipmentManager::GetMatSize(item_id::kSmallKey), 0);
    Tap("BoxPanel/Opening/Continue");
    EXPECT_FALSE(shown("Small"));
}

TEST_F(DrawsTest, AFewKeysPiecesStandInTheMiddleOfTheStage) {
    // Three pieces lay in the stage's top row over an empty stage, under the ten-box's name.
    for (int height : {960, 1680}) {
        options.height = height;
        Prepare([] {});
        Open("BoxPanel", 0, 0, 0);
        Drive().Give(item_id::kSmallKey, 3, 1);
        Tap("BoxPanel/Body/Small/Key");
        Wait(7);
        const auto area = [](const std::string& path) {
            return FindInInterface("BoxPanel/Opening/" + path)->Get<Rect>()->ScreenArea();
        };
        Vec2 middle{};
        // A third of each centre adds up to the middle of the group. It may miss the stage's
        // middle by 2 sideways and by 40 in height.
        for (int i = 0; i < 3; ++i) middle = middle + area(fmt::format("Several/Spot{}/Cell{}", i, i)).Centre() / 3.0f;
        const Vec2 stage = area("Several/Frame/Stage").Centre();
        EXPECT_NEAR(middle.x, stage.x, 2) << height;
        EXPECT_NEAR(middle.y, stage.y, 40) << height;
        if (height > 960) {
            EXPECT_EQ(TextAt("BoxPanel/Opening/Several/Frame/Stage/Title/Label"), "Traveller's Box");
        }
        Quit();
    }
}

TEST(BoxContents, FollowTheirOdds) {
    Random::Seed(5);
    constexpr int kRolls = 4000;
    int green = 0, weapons = 0, purple = 0;
    for (int i = 0; i < kRolls; ++i) {
        const int item = box_contents::Small();
        // Adds the last digit of the id, which counts the green items as long as that digit is 0
        // or 1.
        green += item % 10;
        weapons += item < item_id::kClothes;
        purple += box_contents::Big(false) % 10 == 3;
        // Has to hold for each roll, not on average: a ten-box without a purple piece stops the
        // test.
        ASSERT_TRUE(std::ranges::any_of(box_contents::Ten(), [](int id) { return id % 10 == 3; }));
    }
    // 4000 rolls should give about 1200, 1000 and 400. The margins are more than three standard
    // deviations wide (these are about 29, 27 and 19).
    EXPECT_NEAR(green, kRolls * 0.3, 100);
    EXPECT_NEAR(weapons, kRolls * 0.25, 100);
    EXPECT_NEAR(purple, kRolls * 0.1, 70);
}

}  // namespace
}  // namespace talvor
