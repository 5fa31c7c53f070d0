/*
 * Plays the trip to the sky islands and back in the running game, by stick, taps and waits, and
 * reads the result from panels, counters and the event log. A test first writes the save, then
 * starts play, takes the portal, lands on an island by its row, and comes home by portal, HUD,
 * chart or death. The helpers depend on that order: LandOn needs the sky that TakePortal opens,
 * BeatTheBoss a hero who has landed, DoubleTheReward the panel that BeatTheBoss waits for. A
 * failed ASSERT in a helper just returns from that helper, so calls to these four are wrapped in
 * ASSERT_NO_FATAL_FAILURE to stop the test as well.
 */
#include "combat/control/camera_fllow.h"
#include "combat/spawning/enemy_spwaner.h"
#include "core/panels/dialog_panel.h"
#include "core/save/saved.h"
#include "core/text/language_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"
#include "items/store/equipment_manager.h"
#include "platform/prefs.h"
#include "tests/world/flight_test.h"
#include "world/hub/npc_manager.h"
#include "world/map/map_manager.h"
#include "world/sky/fly_controller.h"
#include "world/sky/ground_manager.h"
#include "world/sky/ground_model.h"

namespace talvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Rows in GroundManager's list of grounds. The chart numbers its entries the same way, so kGems is
// also MapPanel/Body/Sky/0.
constexpr int kGems = 0, kCoins = 1;

class Sky : public FlightTest {
protected:
    // Writes the flags and level before play starts. Anything else a test needs in the save, such
    // as Arm, has to come before this call too.
    void StartAtLevel(int level) {
        Prepare([level] {
            SetInfo::CanFlying(true);
            SetInfo::ShowMap(false);
            SetInfo::PlayerLevel(level);
        });
        StartPlaying();
    }

    // Needs GroundManager::instance, so call it after TakePortal and read what you need from an
    // island before going home.
    static GroundModel& Island(int row) { return *GroundManager::instance->grounds.at(row)->Get<GroundModel>(); }
    // The game counts as playing on foot but not in flight, so this tells a landing and, negated,
    // a take-off.
    static bool Landed() { return GameManager::instance->IsPlaying(); }
    // Looked up on each call because it serves both ends of the trip: at home to set out, and in
    // the sky to return.
    static Vec3 Portal() { return FindObject("SkyPortal")->Position(); }

    void TakePortal() {
        // The first leg ends beyond z 16.5, so the approach to the portal starts from about the
        // same place in each test.
        ASSERT_TRUE(WalkTowards({0, 0, 17}, [] { return Hero().Position().z > 16.5f; }));
        ASSERT_TRUE(WalkTowards(Portal(), DialogPanel::IsOpen));
        Confirm();
        // Home's MapManager must be gone and the question closed. Either one alone could be true
        // while the change of maps is still under way.
        ASSERT_TRUE(WaitUntil([&] { return !MapManager::instance && TopPanel() == "GamePanel"; }, 4));
        Wait(0.1f);
    }

    // The stick is passed as a function, so the direction can be worked out anew as he moves. A
    // caller has to look at the result, since the flight may end without reaching its goal.
    [[nodiscard]] bool FlyTo(Vec3 point, const std::function<bool()>& done) {
        return HoldStick([point] { return StickTowards(point, 30); }, done, 60);
    }

    /// Gives him in the save a weapon that beats a boss of his level.
    void Arm() {
        Prepare([] {
            // The record covers the whole set of worn slots, indexed by slot. One entry is filled
            // in and the others keep their defaults.
            std::vector<Equipment> worn(slot::kCount);
            worn[slot::kWeapon] = {.id = 20007, .level = 30};
            SaveRecord(EquipmentManager::key_equip, EquipmentData{worn});
        });
    }

    /// Walks in from the island's edge until he fights, and on until the reward is offered.
    void BeatTheBoss(
        int row, const std::function<void()>& inTheFight = [] {}) {
        const Vec3 centre = Island(row).Position();
        ASSERT_TRUE(WalkTowards(centre, [] { return PlayerController::_instance->Attacking; }));
        EXPECT_NEAR(Hero().Position().y, centre.y, 0.1f);
        // Runs once, when the attack has begun and before the wait for the reward, so a test can
        // look at the picture in mid-fight.
        inTheFight();
        ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "BossRewardPanel"; }, 90));
    }

    void DoubleTheReward() {
        Tap("BossRewardPanel/Buttons/Double");
        // Leaves time for the video to play and the panel to close. The loop then closes whatever
        // still lies over GamePanel, however many panels that is.
        ASSERT_TRUE(WaitUntil([&] { return TopPanel() != "BossRewardPanel"; }, 10));
        while (TopPanel() != "GamePanel") Back();
    }

    void LandOn(int row) {
        // Aims 8 above the island's centre and stops steering as soon as he is on foot, which
        // happens at the edge, well before the centre.
        ASSERT_TRUE(FlyTo(Island(row).Position() + kUp * 8.0f, Landed));
        // Lets the landing play out, since tests read the resting place of hero and camera
        // straight afterwards.
        Wait(1.6f);
    }

    /// On the coin island, one kill short of the next level, as the blades start to fly.
    void FightABossWhoseFallBringsALevel() {
        Arm();
        StartAtLevel(3);
        ASSERT_NO_FATAL_FAILURE(TakePortal());
        GameManager& game = *GameManager::instance;
        // With a bar of 100 and 30 already gained this adds 69, leaving 99, so the experience from
        // the boss completes the level.
        game.AddExp(game.GetMaxExp(0) - game.Experience - 1);
        ASSERT_NO_FATAL_FAILURE(LandOn(kCoins));
        ASSERT_TRUE(WalkTowards(Island(kCoins).Position(), [] { return PlayerController::_instance->Attacking; }));
    }

    void ExpectHomecoming() {
        // The passage clears the panels, so the home map alone does not show that he has arrived;
        // the HUD must be back as well.
        ASSERT_TRUE(WaitUntil([&] { return MapManager::instance && !Panels().empty(); }, 8));
        Wait(0.5f);
        EXPECT_LT(Distance(Hero().Position(), {0, 0, 9.7f}), 0.5f);
        EXPECT_FALSE(FlyController::instance->isFly());
        EXPECT_EQ(GameManager::instance->currentRoom(), 0);
    }

    void LeaveByHud() {
        Tap("GamePanel/Button_Back2City");
        Confirm();
        ExpectHomecoming();
    }
};

TEST_F(Sky, ThePortalIsShutUntilTheHeroCanFly) {
    StartPlaying();
    ASSERT_TRUE(WalkTowards({0, 0, 17}, [] { return Hero().Position().z > 16.5f; }));
    // The save lacks the CanFlying flag that StartAtLevel sets, so the portal answers with a hint
    // where it would otherwise ask.
    EXPECT_TRUE(WalkTowards(Portal(), [&] { return Shows("Free the Blade Spirit"); }));
    EXPECT_FALSE(DialogPanel::IsOpen());
}

TEST_F(Sky, ThePortalAsksOnceInFiveSecondsAndCancellingChangesNothing) {
    StartAtLevel(0);
    ASSERT_TRUE(WalkTowards({0, 0, 17}, [] { return Hero().Position().z > 16.5f; }));
    const auto stepOutAndIn = [&] {
        const Vec3 aside = Portal() + Vec3(3, 0, -4);
        // Heights are flattened out, because the points compared need not lie at the height of the
        // hero's feet.
        EXPECT_TRUE(WalkTowards(aside, [&] { return Distance(WithY(Hero().Position(), 0), WithY(aside, 0)) < 0.5f; }));
        // Reaching the portal without being asked also counts as success. Otherwise the walk would
        // fail in the very case where no question is expected.
        return WalkTowards(Portal(), [&] {
            return DialogPanel::IsOpen() || Distance(WithY(Hero().Position(), 0), WithY(Portal(), 0)) < 0.5f;
        });
    };
    const auto cancel = [&] {
        Wait(0.5f);
        Tap("GameManager/DialogPanel 1/Window/Body/Cancel");
        Wait(0.5f);
    };
    ASSERT_TRUE(WalkTowards(Portal(), DialogPanel::IsOpen));
    const float asked = Clock::Time();
    cancel();
    ASSERT_TRUE(stepOutAndIn());
    // Guards the next check: had the walk taken five seconds or more, a missing dialog would say
    // nothing about the pause between questions.
    EXPECT_LT(Clock::Time() - asked, 5);
    EXPECT_FALSE(DialogPanel::IsOpen());

    // A full five seconds on top of the walk, so the pause is over however quickly he came back.
    Wait(5);
    ASSERT_TRUE(stepOutAndIn());
    EXPECT_TRUE(DialogPanel::IsOpen());
    cancel();
    EXPECT_TRUE(MapManager::instance);
    // A start alone counts 1 and taking the portal makes it 2, so 1 shows that no trip began.
    EXPECT_EQ(SetInfo::INSTANCE_Count(), 1);
    EXPECT_THAT(Events(), Not(HasSubstr("battle_stage_enter")));
}

TEST_F(Sky, ATripToTheCoinIslandPaysDoubleAndEndsThroughThePortal) {
    Arm();
    StartAtLevel(3);
    ASSERT_NO_FATAL_FAILURE(TakePortal());
    EXPECT_EQ(SetInfo::INSTANCE_Count(), 2);
    // The weapon is put away for the sky. The end of this test checks that it is back in his hand
    // at home.
    EXPECT_FALSE(PlayerController::_instance->weapon);
    ExpectTidyScreen();
    ExpectCheapPicture();

    ASSERT_NO_FATAL_FAILURE(LandOn(kCoins));
    const Vec3 centre = Island(kCoins).Position();
    EXPECT_NEAR(Distance(Hero().Position(), centre), 32, 0.1f);
    EXPECT_NEAR(DeltaAngle(CameraFllow::_instance->Owner().EulerAngles().y, 0), 0, 0.1f);
    // Rooms of the sky have numbers of their own: the coin island is 91, while home is 0. The
    // events below carry the same number.
    EXPECT_EQ(GameManager::instance->currentRoom(), 91);
    ExpectCheapPicture();

    const int64_t before = SetInfo::Coin_Count();
    // Read while the island exists, as the sums at home still need it.
    const int reward = Island(kCoins).data.dropCount;
    ASSERT_NO_FATAL_FAILURE(BeatTheBoss(kCoins, [&] {
        Wait(1);
        ExpectCheapPicture();
    }));
    Wait(1.5f);
    ExpectTidyScreen();
    ASSERT_NO_FATAL_FAILURE(DoubleTheReward());
    // Coins may arrive over some seconds, hence the wait. With 10 coins before and a drop of 50
    // the count must reach 110.
    EXPECT_TRUE(WaitUntil([&] { return SetInfo::Coin_Count() == before + 2 * reward; }, 8));

    // Walking towards the portal takes him off the island's edge, and the walk ends at take-off.
    ASSERT_TRUE(WalkTowards(Portal(), [] { return !Landed(); }));
    // The doubled braces print as one pair: a drop of 50 must be logged as 91,True,100,0,0,0,{},
    // with the doubled amount.
    EXPECT_THAT(Events(), HasSubstr(fmt::format("91,True,{},0,0,0,{{}},", 2 * reward)));
    ASSERT_TRUE(FlyTo(Portal(), [&] { return Panels().empty(); }));
    ExpectHomecoming();
    EXPECT_TRUE(PlayerController::_instance->weapon);
    // The first number tells how the trip ended, 1 for a return and 2 for a death. The second is
    // the island he landed on, or 0 if there was none.
    EXPECT_THAT(Events(), HasSubstr("\"1,91,"));
    EXPECT_THAT(Events(), HasSubstr(fmt::format(",1,{},0,0,0,{{}}", 2 * reward)));
}

TEST_F(Sky, ADoubledRewardIsPaidInFullThoughHeGoesHomeAtOnce) {
    Arm();
    StartAtLevel(3);
    ASSERT_NO_FATAL_FAILURE(TakePortal());
    ASSERT_NO_FATAL_FAILURE(LandOn(kCoins));
    const int reward = Island(kCoins).data.dropCount;
    ASSERT_NO_FATAL_FAILURE(BeatTheBoss(kCoins));
    // No wait follows, so he may leave while the coins are still on their way to the counter.
    ASSERT_NO_FATAL_FAILURE(DoubleTheReward());
    LeaveByHud();
    // Compared with no starting count, so this relies on a save that begins without coins.
    EXPECT_EQ(SetInfo::Coin_Count(), 2 * reward);
}

TEST_F(Sky, TheRewardWaitsForTheLevelUpThatTheBossBrings) {
    ASSERT_NO_FATAL_FAILURE(FightABossWhoseFallBringsALevel());
    ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "LevelUpPanel"; }, 90));
    // Long enough for a reward panel to turn up too early. The exact list then shows that none
    // opened above or below the level-up.
    Wait(4);
    EXPECT_THAT(Panels(), ElementsAre("GamePanel", "LevelUpPanel"));
    Back();
    EXPECT_TRUE(WaitUntil([&] { return TopPanel() == "BossRewardPanel"; }, 1));
}

TEST_F(Sky, AQuestionAskedInTheFightGivesWayToTheLevelUpThatTheBossBrings) {
    ASSERT_NO_FATAL_FAILURE(FightABossWhoseFallBringsALevel());
    // The question is left unanswered. The level-up has to close it without that counting as a
    // yes, which would take him home before his reward.
    Tap("GamePanel/Button_Back2City");
    ASSERT_TRUE(DialogPanel::IsOpen());
    ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "LevelUpPanel"; }, 90));
    EXPECT_FALSE(DialogPanel::IsOpen());
    Back();
    EXPECT_TRUE(WaitUntil([&] { return TopPanel() == "BossRewardPanel"; }, 3)) << "he stays to be rewarded";
}

TEST_F(Sky, ABossRewardIsNotDoubledByAVideoClosedEarly) {
    Arm();
    StartAtLevel(3);
    ASSERT_NO_FATAL_FAILURE(TakePortal());
    ASSERT_NO_FATAL_FAILURE(LandOn(kCoins));
    const int64_t before = SetInfo::Coin_Count();
    const int reward = Island(kCoins).data.dropCount;
    ASSERT_NO_FATAL_FAILURE(BeatTheBoss(kCoins));
    Wait(1.5f);
    Tap("BossRewardPanel/Buttons/Double");
    SkipVideo();
    EXPECT_EQ(TopPanel(), "BossRewardPanel");
    // The offer is gone after one broken-off video, but the panel stays so that the single reward
    // can still be taken.
    EXPECT_EQ(TextAt("BossRewardPanel/Buttons/Double"), "");
    while (TopPanel() != "GamePanel") Back();
    // The same time that the doubled coins are given to arrive elsewhere, so a late second payment
    // would show in the count.
    Wait(8);
    EXPECT_EQ(SetInfo::Coin_Count(), before + reward);
}

TEST_F(Sky, ALockedIslandTurnsHimAwayAndTheMapLeadsHome) {
    StartAtLevel(8);
    ASSERT_NO_FATAL_FAILURE(TakePortal());
    // The flight ends at the hint and not at a landing, as the island does not open at the level
    // given to StartAtLevel.
    ASSERT_TRUE(FlyTo(Island(kGems).Position(), [&] { return Shows("opens at Lv.10"); }));
    EXPECT_FALSE(Landed());

    Tap("GamePanel/Bt_Group/Button_Map");
    Wait(0.5f);
    ExpectTidyScreen();
    EXPECT_EQ(TextAt("MapPanel/Body/Sky/0/Level"), "Lv.10");
    EXPECT_EQ(TextAt("MapPanel/Body/Sky/1/Level"), "");
    Tap("MapPanel/Body/Sky/Quit");
    ExpectHomecoming();
    EXPECT_THAT(Events(), HasSubstr("\"1,0,"));  // He landed nowhere on the way.
}

TEST_F(Sky, TheChartNamesTheRewardsInALanguageChosenInTheSettingsOnTheWay) {
    StartAtLevel(8);
    ASSERT_NO_FATAL_FAILURE(TakePortal());
    using enum LanguageKey;
    const auto text = [](LanguageKey key) { return LanguageManager::GetTextByKey(key); };
    // A row with a quality must read as kind, then the quality in brackets; a row without one
    // reads as the kind alone. Rows 6 and 9 take the first form.
    const struct {
        int row;
        LanguageKey kind;
        std::optional<LanguageKey> quality;
    } rows[] = {{kGems, 钻石}, {kCoins, 金币}, {5, 戒指碎片}, {6, 宠物蛋, 装备品质_3}, {9, 武器, 装备品质_6}};
    for (const int language : {11, 0}) {  // German, and back
        Drive().Push("SetPanel");
        Wait(0.3f);
        // The assignment stores the choice and passes the same value on to the handler, while the
        // settings are open over the game.
        LanguageManager::OnLanguageChanged(SetInfo::Language_ID = language);
        Back();
        Tap("GamePanel/Bt_Group/Button_Map");
        Wait(0.5f);
        for (const auto& [row, kind, quality] : rows)
            EXPECT_EQ(TextAt(fmt::format("MapPanel/Body/Sky/{}/Reward/Name", row)),
                      quality ? text(kind) + "(" + text(*quality) + ")" : text(kind))
                << "row " << row << " in language " << language;
        Back();
        Wait(0.3f);
    }
}

/// Whatever stays built at home, in the rooms and in the sky while the settings switch the language reads nothing of
/// the language left: no text of the table or of an item's name that the new language lacks.
TEST_F(Sky, NothingOnTheWayToTheSkyStaysInALanguageLeftInTheSettings) {
    // Unlocked keepers and an entry for the hatchery give the hub more texts to build, and so more
    // that could keep an old language.
    Prepare([] {
        for (NPCType keeper : {NPCType::Random_Skill, NPCType::Gift, NPCType::Box, NPCType::Compose})
            NPCManager::UnlockNpc(keeper, true);
        platform::Prefs::SetString("PetSpwanerMessage", R"({"spwanPets":[{"id":60300,"curryTime":3600}]})");
    });
    StartAtLevel(12);
    const auto expectNoneLeft = [&](std::string_view where) {
        // Collects the texts of every language, then takes out those now in use. This must be done
        // in two passes: a word that is old for one key may be current for another, and words
        // shared by two languages must not fail. From A, B and C with B in use, A and C remain
        // forbidden.
        std::set<std::string> left;
        for (const auto& [key, texts] : LanguageManager::LanguageDic) left.insert(texts.begin(), texts.end());
        for (const auto& [id, item] : EquipmentManager::EquipmentDic) left.insert(item.name.begin(), item.name.end());
        for (const auto& [key, texts] : LanguageManager::LanguageDic) left.erase(LanguageManager::GetTextByKey(key));
        for (const auto& [id, item] : EquipmentManager::EquipmentDic) left.erase(item.equName());
        for (const InterfaceItem& item : ListInterface())
            EXPECT_FALSE(left.contains(item.text)) << item.path << " reads " << item.text << " " << where;
    };
    const auto choose = [&](int language) {
        Drive().Push("SetPanel");
        Wait(0.3f);
        LanguageManager::OnLanguageChanged(SetInfo::Language_ID = language);
        Back();
        Wait(0.3f);
    };
    choose(11);  // German
    // Home comes twice, to check again what is shown there after he has been away.
    for (const auto& [where, spot] : {std::pair{"at home", Vec3(0, 0, 0)},
                                      {"by the hatchery", Vec3(-6.5f, 0, -2.5f)},
                                      {"in room 1", Vec3(0, 0, 45)},
                                      {"back home", Vec3(0, 0, 0)}}) {
        Drive().Place(spot);
        Wait(1.5f);
        expectNoneLeft(where);
    }
    ASSERT_NO_FATAL_FAILURE(TakePortal());
    // A second change made up here puts to the test what the sky built in German.
    choose(12);  // French
    expectNoneLeft("in the sky");
    Tap("GamePanel/Bt_Group/Button_Map");
    Wait(0.5f);
    expectNoneLeft("on the sky's chart");
}

TEST_F(Sky, TheHudLeadsHomeFromAnIsland) {
    StartAtLevel(0);
    ASSERT_NO_FATAL_FAILURE(TakePortal());
    ASSERT_NO_FATAL_FAILURE(LandOn(kCoins));
    LeaveByHud();
    EXPECT_THAT(Panels(), ElementsAre("GamePanel"));
    EXPECT_THAT(Events(), Not(HasSubstr("battle_stage_success")));
    // He has arrived near z 9.7, so getting below 5 proves that the stick moves him again.
    EXPECT_TRUE(WalkTowards({0, 0, 0}, [] { return Hero().Position().z < 5; }));
}

TEST_F(Sky, ADeathEndsAtHomeWithTheOffer) {
    // Without the weapon from Arm he loses to a boss at this level.
    StartAtLevel(30);
    ASSERT_NO_FATAL_FAILURE(TakePortal());
    ASSERT_NO_FATAL_FAILURE(LandOn(kCoins));
    const Vec3 centre = Island(kCoins).Position();
    // Death ends the walk too, since he may fall before he comes within 9 of the centre.
    ASSERT_TRUE(WalkTowards(
        centre, [&] { return Distance(Hero().Position(), centre) < 9 || PlayerController::_instance->isdie; }));
    ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "RevivePanel"; }, 120));
    ASSERT_TRUE(WaitUntil([] { return bool(MapManager::instance); }, 10));  // He lets the offer of a video run out.
    Wait(0.3f);
    const Object& eye = Camera::Main()->Owner();  // In the whirl.
    // The arrival starts with the camera in the portal, turned as the portal is and looking level.
    // This has to be checked before ExpectHomecoming waits the shot out.
    EXPECT_LT(Distance(eye.Position(), Portal()), 1);
    EXPECT_NEAR(DeltaAngle(eye.EulerAngles().y, FindObject("SkyPortal")->EulerAngles().y), 0, 0.1f);
    EXPECT_NEAR(DeltaAngle(eye.EulerAngles().x, 0), 0, 0.1f);
    ExpectHomecoming();
    EXPECT_THAT(Panels(), ElementsAre("GamePanel", "SupportPanel"));
    EXPECT_FALSE(PlayerController::_instance->isdie);
    EXPECT_THAT(Events(), HasSubstr("\"2,91,"));
}

TEST_F(Sky, EveryIslandHoldsItsBossAndRewardAndIsCheapToDraw) {
    StartAtLevel(89);
    ASSERT_NO_FATAL_FAILURE(TakePortal());
    EXPECT_LT(Distance(Island(6).Position(), {855.3f, -198, 910.1f}), 0.1f);
    for (int row = 0; row < GroundManager::kIslands; ++row) {
        EXPECT_EQ(Island(row).Owner().GetInChildren<EnemySpwaner>()->enemyLevel, row == kCoins ? 88 : 90);
        // Rows 0 to 5 offer the doubling, the later ones do not.
        EXPECT_EQ(Island(row).doubleReward, row < 6);
        // The horizontal direction from the middle of the sky, at z 1001, out to the island. An
        // island at x 300, z 1001 gives (1, 0, 0), so he hovers at x 390 and looks back towards
        // the middle.
        const Vec3 outwards = Normalized(WithY(Island(row).Position() - Vec3(0, 0, 1001), 0));
        Hero().Rotation(LookRotation(-outwards));  // With the other islands behind this one.
        Drive().Place(Island(row).Position() + outwards * 90.0f + kUp * 20.0f);
        Wait(2);
        ExpectCheapPicture();
    }
    // Row 2 drops twice to show that equal rewards are added up under one name, 200 and 200 making
    // 400, and do not appear as two entries.
    for (int row : {2, 7, 2}) Island(row).DropReward(false);
    EXPECT_EQ(GroundManager::instance->GetJson(), R"({"武器碎片":400,"传奇武器":1})");
    EXPECT_TRUE(GroundManager::instance->watchVideoTemp);
}

TEST_F(Sky, AtTakeOffTheRiderLeavesTheFloorAndTheCameraIsBehindAndAboveHim) {
    StartAtLevel(3);
    ASSERT_NO_FATAL_FAILURE(TakePortal());
    ASSERT_NO_FATAL_FAILURE(LandOn(kCoins));
    float floor = 0;
    // The hero's place mirrored outwards from the centre: with the centre at 0 and him at 32 it is
    // 64, so walking there leads over the edge.
    const Vec3 outwards = Hero().Position() * 2.0f - Island(kCoins).Position();
    int frames = 0;
    // He walks off the edge and flies straight on, the stick held, for half a second.
    ASSERT_TRUE(WalkTowards(outwards, [&] {
        // While he is on foot the floor height is kept up to date, so the last value before
        // take-off is the one compared.
        if (Landed()) {
            floor = Hero().Position().y;
            EXPECT_EQ(frames, 0) << "he landed again";
            return false;
        }
        const Vec3 hero = Hero().Position(), camera = CameraFllow::_instance->Owner().Position();
        if (frames == 0) {
            EXPECT_NEAR(Hero().Find("Flight")->Position().y, floor, 0.05f);
        }
        EXPECT_GT(camera.y - hero.y, 4) << frames;
        // The dot product is negative behind him, so below -8 means the camera trails by more than
        // 8 along his heading.
        EXPECT_LT(Dot(camera - hero, Hero().Forward()), -8) << frames;
        return ++frames >= 30;
    }));
    Wait(1);
    EXPECT_NEAR(Hero().Find("Flight")->LocalPosition().y, -1.2f, 0.01f);
}

TEST_F(Sky, RoundTripsLeaveNothingBehind) {
    StartAtLevel(9);
    ExpectNoGrowth([&] {
        // Inside this lambda a failed ASSERT ends the current round, not the whole test.
        ASSERT_NO_FATAL_FAILURE(TakePortal());
        ASSERT_NO_FATAL_FAILURE(LandOn(kCoins));
        // How many bridges get a keeper from the pool depends on when the new map is first culled.
        ASSERT_TRUE(WaitUntil([] { return Clock::Frame() % 30 == 0; }, 1));
        LeaveByHud();
        Wait(5);
    });
}

}  // namespace
}  // namespace talvor
