/*
 * Drives the running game's interface and checks its panels, counters, toasts, dialogs, bars and
 * damage numbers. Tests act through taps and the back key or call the managers directly, then wait
 * and read texts, positions, scales and opacity. The waits are tuned to the length of each
 * animation, so a change in its timing shifts what a check sees. Several tests follow pooled
 * objects, where what matters is whether the same object comes back.
 */
#include "combat/hero/player_controller.h"
#include "core/bars/bar_manager.h"
#include "core/hud/coin_ui_drop.h"
#include "core/hud/skill_msg_ui.h"
#include "core/panels/dialog_panel.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "items/store/equipment_manager.h"
#include "tests/support/game_test.h"

namespace talvor {
namespace {

using testing::ElementsAre;

struct HudTest : GameTest {
    void SetUp() override { StartPlaying(); }
    static BarManager& Bars() { return *BarManager::_instance; }
    static std::string TextOf(const Component& bar, std::string_view child) {
        return bar.Owner().Find(child)->Get<Text>()->Value();
    }
};

TEST_F(HudTest, SettingsHoldPlayAndTheBackKeyClosesThemButNotTheHud) {
    ExpectTidyScreen();
    Tap("GamePanel/Button_Set");
    Wait(0.1f);
    EXPECT_TRUE(GameManager::instance->IsAniming());
    Tap("SetPanel/Window/Music/Switch");
    Back();
    // The first press closes the settings; the second finds only the HUD, which must stay.
    Back();
    EXPECT_THAT(Panels(), ElementsAre("GamePanel"));
    EXPECT_TRUE(GameManager::instance->IsPlaying());
    // The switch was turned off before the restart, so the choice has to come back from the save.
    Restart();
    EXPECT_FALSE(SetInfo::GameMusic());
}

TEST_F(HudTest, CoinsShowAndLightTheSkillDot) {
    const Ref<Object> dot = FindInInterface("GamePanel/Bt_Group/Button_Skill")->Find("Dot");
    EXPECT_FALSE(dot->Active());
    SetInfo::Coin_Free(1'234'567);
    EXPECT_EQ(TextAt("GamePanel/Coins/Amount"), "1.23M");
    EXPECT_TRUE(dot->Active());
    // Gives the counter time to settle back to its normal size after the gain.
    Wait(0.6f);
    EXPECT_EQ(FindInInterface("GamePanel/Coins")->Scale(), kOne);
}

TEST_F(HudTest, ItemsFlyIntoTheBagOneAfterAnother) {
    const Ref<Image> frame = FindInInterface("GamePanel/Bt_Group/Button_Bag/Arrival")->Get<Image>();
    // All three arrive in the same frame and so have to queue. Looks at 0.2, 0.75 and 1.3 seconds
    // each catch one in flight, and by 1.85 the frame is empty.
    for (int quality : {1, 2, 3}) EquipmentManager::AddItem(item_id::kWeapons + quality, 1, 1);
    Wait(0.2f);
    for (int quality : {1, 2, 3}) {
        EXPECT_EQ(frame->sprite, GameManager::instance->GetBack(quality));
        EXPECT_GT(frame->Owner().Scale().x, 0.3f);
        Wait(0.55f);
    }
    EXPECT_EQ(frame->Owner().Scale().x, 0);
}

TEST_F(HudTest, ToastsQueueWithoutRepeatsWhileTimeStandsStill) {
    // Toasts must keep moving while the game is held, so they cannot depend on scaled time.
    Clock::TimeScale(0);
    // The second "One" is dropped because the same notice is already showing or waiting, so the
    // third look finds an empty label.
    for (const char* notice : {"One", "Two", "One"}) SkillMsgUI::_instance->ShowSkill(notice);
    Wait(0.5f);
    for (const char* shown : {"One", "Two", ""}) {
        EXPECT_EQ(TextAt("Toasts/Toast/Label"), shown);
        Wait(1.7f);
    }
}

TEST_F(HudTest, TheDialogAnswersOnceAndAnAnswerMayAskAgain) {
    std::vector<bool> answers;
    const auto note = [&](bool yes) { answers.push_back(yes); };
    // Opens a new question from within the first one's answer. The dialog must be done with the
    // first by then, or it would close the second as well.
    const auto askAgain = [&](bool yes) {
        note(yes);
        DialogPanel::_instance()->Show("Second", "Sure?", "Yes", "No", note, true, false);
    };
    Drive().Push("SetPanel");
    DialogPanel::_instance()->Show("First", "Double it?", "Watch", "No", askAgain, false, true);
    // The first dialog ignores the back key; had it answered, the list below would hold an extra
    // false. In the second dialog the same key means no.
    Back();
    ExpectTidyScreen();
    Tap("GameManager/DialogPanel 1/Window/Body/ClaimVideo");
    EXPECT_TRUE(Shows("Sure?"));
    Back();
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_FALSE(DialogPanel::IsOpen());
    EXPECT_EQ(TopPanel(), "SetPanel");
}

TEST_F(HudTest, AShowersIconsEndOnTheCounter) {
    CoinUIDrop& shower = *GameManager::instance->dropAnim;
    shower.AddGem(1);
    const Ref<Object> icon = shower.Owner().Child(0);
    Vec3 last;
    // The comma stores the position while the icon exists and keeps the wait going. When the icon
    // is gone, last holds the final place it was seen.
    ASSERT_TRUE(WaitUntil([&] { return !icon || (last = icon->Position(), false); }, 1));
    EXPECT_TRUE(FindInInterface("GamePanel/Gems")->Get<Rect>()->ScreenArea().Contains(Vec2(last)));
}

TEST_F(HudTest, EnemyBarsArePooledOnceAndReusedWhenThreeWait) {
    std::vector<Ref<LifeBar>> bars;
    for (int level : {1, 2, 3}) bars.push_back(Bars().GetEnemyBar(false, level));
    // Bar 0 is deleted twice but must be pooled once, so only two are waiting and the next request
    // makes a new bar. Deleting bar 2 brings the pool to three, and the one that has waited
    // longest is handed out.
    for (int i : {0, 0, 1}) bars[i]->Delete();
    EXPECT_THAT(bars, testing::Not(testing::Contains(Bars().GetEnemyBar(false, 4))));
    bars[2]->Delete();
    EXPECT_EQ(Bars().GetEnemyBar(false, 5), bars[0]);
    bars[0]->Init(9, 5, 0, 2);
    EXPECT_EQ(TextOf(*bars[0], "Drops"), "c5s2");
}

TEST_F(HudTest, TheHerosBarIsDrawnOverTheBarsOfEnemiesThatComeAfterIt) {
    // A guard of the princess's keep who stood on the hero covered his bar with his own.
    const Object& hero = Bars().GetHeroBar()->Owner();
    // Finds a bar's place among its siblings. Later children are drawn over earlier ones, so the
    // hero's must come last.
    const auto place = [&](const Object& bar) { return std::ranges::find(Bars().Owner().Children(), &bar); };
    for (const Object* bar : {&Bars().GetEnemyBar(false, 1)->Owner(), &Bars().GetBossBar(true, 2)->Owner()})
        EXPECT_GT(place(hero), place(*bar));
}

TEST_F(HudTest, AnEnemysBarOverTheHerosLetsItShowThroughAndABossesDoesNot) {
    // In a press of enemies six of their bars lay over the hero's, which could not be read.
    const Object& hero = Bars().GetHeroBar()->Owner();
    Object& over = Bars().GetEnemyBar(false, 1)->Owner();
    Object& apart = Bars().GetEnemyBar(false, 1)->Owner();
    Object& boss = Bars().GetBossBar(true, 2)->Owner();
    const auto alpha = [](const Object& bar) { return bar.Get<OpacityGroup>()->alpha; };
    // The positions are set again in every frame so that the bars cannot drift, while the opacity
    // has 30 frames to settle.
    for (int frame = 0; frame < 30; ++frame) {
        over.Position(hero.Position() + Vec3(20, 10, 0));
        boss.Position(hero.Position());
        apart.Position(hero.Position() + Vec3(-180, 0, 0));
        Wait(Clock::kFrameSeconds);
    }
    // A hidden hero's bar would give the others nothing to make room for.
    ASSERT_TRUE(hero.ActiveInScene());
    EXPECT_LT(alpha(over), 0.5f);
    EXPECT_EQ(alpha(apart), 1.0f);
    EXPECT_EQ(alpha(boss), 1.0f);
    EXPECT_EQ(alpha(hero), 1.0f);
}

TEST_F(HudTest, ABossBarShowsWhatIsLeft) {
    const Ref<BossBar> bar = Bars().GetBossBar(true, 3);
    // Amounts give both texts, with 45.6 percent rounded to 46. The later call passes a share, and
    // one below zero shows as 0%.
    bar->UpdateBar(int64_t{456}, int64_t{1000});
    EXPECT_EQ(TextOf(*bar, "Percent"), "46%");
    EXPECT_EQ(TextOf(*bar, "Life"), "456/1000");
    bar->UpdateBar(-0.2f);
    EXPECT_EQ(TextOf(*bar, "Percent"), "0%");
}

TEST_F(HudTest, NumbersReturnToTheirPool) {
    Bars().ShowHurtCrit(kZero, 12, 0);
    // Counted while the first number exists. The second must reuse its object, even though one was
    // critical and the other is not.
    const int children = Bars().Owner().ChildCount();
    Wait(0.6f);
    EXPECT_FALSE(Shows("12"));
    Bars().ShowHurt(kZero, 345, 0);
    EXPECT_TRUE(Shows("345"));
    EXPECT_EQ(Bars().Owner().ChildCount(), children);
}

TEST_F(HudTest, NumbersStruckTogetherStandALineApartAndTheNextMomentStartsLowAgain) {
    // Blades that strike one foe in the same moment wrote the same number over itself, a few units apart.
    const auto heights = [] {
        // Sorted from lowest to highest, so that neighbours in the list are neighbours on the
        // screen.
        std::vector<std::pair<float, float>> shown;  // where it stands, and how high its letters are
        for (int i = 0; i < Bars().Owner().ChildCount(); ++i) {
            const Object& item = Bars().Owner().Child(i);
            if (const Ref<Text> text = item.Get<Text>(); item.ActiveInScene() && text && text->Value() == "40948")
                shown.emplace_back(item.Position().y, text->size * item.Scale().y);
        }
        std::ranges::sort(shown);
        return shown;
    };
    const Vec3 point = PlayerController::_instance->Owner().Position();
    for (int i = 0; i < 3; ++i) Bars().ShowHurt(point, 40948, 0);
    Wait(0.25f);
    const auto together = heights();
    ASSERT_EQ(together.size(), 3u);
    // Each number must stand at least one letter height above the one below it.
    for (size_t i = 1; i < together.size(); ++i)
        EXPECT_GE(together[i].first - together[i - 1].first, together[i].second) << i;
    // By now the first three have gone, and the next number must start at the bottom again. It too
    // is measured after 0.25 seconds, so both have risen for the same time.
    Wait(0.5f);
    Bars().ShowHurt(point, 40948, 0);
    Wait(0.25f);
    EXPECT_NEAR(heights().at(0).first, together.at(0).first, 1);
}

TEST_F(HudTest, TabsMakeRoomForTheSelectedOneAndAPointerFollowsItsChoice) {
    const Ref<Object> tabs = Spawn("Prototypes/TabBar", FindObject("Canvas"))->Find("Tabs");
    const Ref<Object> choice = Spawn("Prototypes/Toggles", FindObject("Canvas"));
    Wait(0.5f);
    Tap("TabBar/Tabs/Bag");
    Tap("Toggles/Low");
    // The pointer must end at the last choice, not the first.
    Tap("Toggles/High");
    Wait(0.5f);
    // The tabs stand 180 apart, and the selected one is also lifted by 28.
    EXPECT_EQ(tabs->Find("Shop")->LocalPosition(), Vec3(-300, 0, 0));
    EXPECT_EQ(tabs->Find("Bag")->LocalPosition(), Vec3(-120, 28, 0));
    EXPECT_EQ(tabs->Find("Battle")->LocalPosition(), Vec3(60, 0, 0));
    EXPECT_EQ(TextAt("TabBar/Tabs/Name"), "Bag");
    EXPECT_FLOAT_EQ(choice->Find("Pointer")->LocalPosition().y, -100);
}

}  // namespace
}  // namespace talvor
