/*
 * Plays the story from outside: the first run up to the first rewards, the scenes that win keepers
 * for the hub, and the dialogue box on its own. Talks are followed through Talking and Playing,
 * and Read goes through the open dialogue and returns how many lines it read, which tells similar
 * scenes apart. The unlock tests share one course: TravelTo brings a veteran to the room, Approach
 * leads him on until the talk starts, Read finishes it, and most end in ExpectAtHome, which checks
 * the keeper over a restart.
 */
#include "tests/world/story_test.h"

#include <limits>

#include "combat/control/camera_fllow.h"
#include "combat/enemy/enemy.h"
#include "engine/anim/animator.h"
#include "engine/assets/model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "items/store/equipment_manager.h"
#include "world/story/stage.h"
#include "world/story/unlock_scenes.h"

namespace talvor {
namespace {

using FirstRunTest = StoryTest;

TEST_F(FirstRunTest, LeadsFromAnEmptySaveToTheFirstTasksReward) {
    Start();
    ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "GDRP"; }, 2));
    Wait(0.5f);
    Tap("GDRP/Window/Body/Agree");
    ASSERT_TRUE(WaitUntil(Talking, 8));
    EXPECT_EQ(Read(), 3);

    ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "GamePanel"; }, 3));
    // The order matters, as each tap opens the panel or the guide that holds the next spot. The
    // pause gives that guide time to appear.
    for (const char* step : {"GamePanel/Guide_Equipment/Spot", "EquPanel/EquipGuide/Item", "EquiMsgPanel/Guide/Spot",
                             "EquPanel/EquipGuide/Close"}) {
        Wait(1.2f);
        Tap(step);
    }
    Wait(0.5f);
    // The fights ahead need the weapon, so without it the test stops here.
    ASSERT_FALSE(Hero().noWeapon);
    EXPECT_FALSE(GameManager::instance->needGUide_Equipment);

    // Checked before and during the approach, so that the object is known to come from the fight
    // and not to have stood there from the start.
    EXPECT_FALSE(FindObject("ReLife"));
    ASSERT_TRUE(Approach({0, 0, 14}, [] { return bool(FindObject("ReLife")); })) << "the three orcs";
    EXPECT_FALSE(NPCManager::GetNpcStatus(NPCType::Skill_All));
    EXPECT_FALSE(FindObject("Npc (技能)"));
    ASSERT_TRUE(WalkTo({0, 0, 33}));
    EXPECT_TRUE(NPCManager::GetNpcStatus(NPCType::Skill_All));
    EXPECT_FALSE(FindObject("princess"));
    EXPECT_FALSE(FindObject("Npc (签到) Variant(Clone)")) << "not before he comes home";

    ASSERT_TRUE(Approach(
        {0, 0, 42}, [] { return TasksManager::GetTask()->Finished(); }, 60));
    const int64_t coins = SetInfo::Coin_Count();
    Tap(kTaskCard);
    // At least the award and not exactly, so that coins from another source do not fail the test.
    EXPECT_GE(SetInfo::Coin_Count(), coins + TasksManager::tasksDic.at(0).awardCount);
    EXPECT_EQ(SetInfo::TaskIndex(), 1);
    ASSERT_TRUE(WalkTo({0, 0, 20}) && WalkTo({0, 0, 14}));
    EXPECT_TRUE(FindObject("Npc (签到) Variant(Clone)"));

    // The second task leads to the master, and to the skill tutorial.
    ASSERT_TRUE(WalkTo({0, 0, 4.6f}) && Approach(FindObject("Npc (技能) Variant(Clone)")->Position(), Talking));
    Read();
    Wait(0.5f);
    Tap("SkillPanel/Guide/Spot");
    EXPECT_TRUE(TasksManager::GetTask()->Finished());
    EXPECT_FALSE(SetInfo::CanGuideSkill());

    // The opening and the tutorial have been played and saved. After a restart neither talk nor
    // captor may come back.
    Restart();
    Wait(6);
    EXPECT_FALSE(Talking());
    EXPECT_FALSE(FindObject("Boss_princess"));
}

TEST_F(FirstRunTest, AnUnreadOpeningEndsByItselfAndStartsOneFight) {
    // Consent is already in the save, so its panel does not hold up the opening.
    Prepare([] { SetInfo::GDRP(true); });
    Start();
    ASSERT_TRUE(WaitUntil(Talking, 8));
    // Nobody taps: the talk must still be on after 6.8 and over by 10.3, so it moves on by itself,
    // but not at once.
    Wait(6.8f);
    EXPECT_TRUE(Talking());
    Wait(3.5f);
    EXPECT_FALSE(Talking());
    EXPECT_EQ(TopPanel(), "GamePanel");
    // Exactly three, because an opening that ended twice would set up a second group on the same
    // spot.
    EXPECT_EQ(std::ranges::count_if(AllWithTag("Enemy"),
                                    [](Object* enemy) { return Distance(enemy->Position(), Vec3(0, 0, 20)) < 5; }),
              3);
}

/// Every corner of the two figures' unposed models lies within the picture, on the shortest screen and the tallest,
/// which sees least to the sides.
TEST_F(FirstRunTest, TheOpeningShotShowsThePrincessAndHerCaptorWhole) {
    for (const int height : {960, 1680}) {
        SCOPED_TRACE(height);
        // Set before Start, so that the game comes up at this height. Quit at the end of the round
        // lets the next height begin afresh.
        options.height = height;
        Prepare([] { SetInfo::GDRP(true); });
        Start();
        ASSERT_TRUE(WaitUntil(Talking, 8));
        for (const char* figure : {"princess/Model", "Boss_princess"}) {
            const Object& object = *FindObject(figure);
            const Model& model = *object.Get<MeshRenderer>()->model;
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the number choose minimum or maximum for x, y and z. Corner 5,
                // binary 101, takes the maximum x, minimum y and maximum z; 0 to 7 give the eight
                // corners.
                const Vec3 local(corner & 1 ? model.boundsMax.x : model.boundsMin.x,
                                 corner & 2 ? model.boundsMax.y : model.boundsMin.y,
                                 corner & 4 ? model.boundsMax.z : model.boundsMin.z);
                // The 1 in the fourth place makes the matrix apply the figure's position as well
                // as its turn and scale.
                const Vec3 seen = Camera::Main()->WorldToScreen(Vec3(object.Matrix() * Vec4(local, 1)));
                EXPECT_THAT(seen.x, testing::AllOf(testing::Ge(0), testing::Le(720))) << figure << " corner " << corner;
                EXPECT_THAT(seen.y, testing::AllOf(testing::Ge(0), testing::Le(height)))
                    << figure << " corner " << corner;
            }
        }
        Quit();
    }
}

/// A veteran whose town portal stands open to the scene's room.
class UnlockSceneTest : public StoryTest {
protected:
    // Scenes point the camera at a target of their own, so this tells whether a shot has been
    // handed back to the hero.
    static bool CameraIsOnHero() { return CameraFllow::_instance->player == Ref<Object>(Hero().Owner()); }

    /// He stands in the hub, once, and his scene is gone; also after a restart.
    void ExpectAtHome(NPCType keeper, const std::string& name, int room, std::string_view scene) {
        EXPECT_TRUE(Playing());
        // The first round looks at what the scene left behind, the second at what the save brings
        // back after a restart.
        for (int run = 0; run < 2; ++run) {
            EXPECT_TRUE(NPCManager::GetNpcStatus(keeper));
            // Counted and not merely found, since a keeper placed both by the scene and by the hub
            // would stand there twice.
            EXPECT_EQ(std::ranges::count(Room(0).Children(), name + " Variant(Clone)",
                                         [](Object* child) { return child->Name(); }),
                      1);
            EXPECT_FALSE(Room(room).Find(scene));
            Quit();
            StartPlaying();
        }
    }
};

TEST_F(UnlockSceneTest, TheSeerAppearsAtTheOrcChiefsFallAndShowsTheWormUntilATap) {
    TravelTo(2, {8, 0, -15});
    EXPECT_FALSE(Room(0).Find("Npc (天赋) Variant(Clone)"));
    ASSERT_TRUE(Approach(Room(2).Position(), Talking));
    for (int line = 0; line < 5; ++line) TapScreen();
    TapScreen();
    Wait(4);
    // Six taps have been made, yet the box stands at 5 and the camera is still on room 7 four
    // seconds later: the shot waits for a tap, not for time.
    EXPECT_EQ(Box().index, 5);
    EXPECT_LT(Distance(CameraFllow::_instance->player->Position(), Room(7).Position()), 1);
    EXPECT_TRUE(stage::LivingEnemy(7, 0));
    TapScreen();
    Wait(0.1f);
    EXPECT_TRUE(CameraIsOnHero());
    EXPECT_EQ(Read(), 2) << "the tap that ends the shot does not advance";
    ExpectAtHome(NPCType::Random_Skill, "Npc (天赋)", 2, "Unlock_Talents");
}

TEST_F(UnlockSceneTest, ThePandaComesOutAtTheSecondLine) {
    TravelTo(6, {-16, 0, -4});
    ASSERT_TRUE(Approach(Room(6).Position(), Talking));
    EXPECT_FALSE(FindObject("Panda"));
    TapScreen();
    EXPECT_NEAR(From(FindObject("Unlock_Boxes/Panda")->Position()), 3, 0.5f);
    Read();
    ExpectAtHome(NPCType::Box, "Npc (宝箱)", 6, "Unlock_Boxes");
}

TEST_F(UnlockSceneTest, TheCatMeetsWhoeverCrossesTheBridge) {
    TravelTo(7, {5.3f, 0, -19.7f});
    ASSERT_TRUE(Approach(Room(7).Position(), Talking));
    Read();
    ExpectAtHome(NPCType::Gift, "Npc (转盘)", 7, "Unlock_Wheel");
}

TEST_F(UnlockSceneTest, TheStatueAsksForHelpAndWakesAtTheGolemsFall) {
    TravelTo(16, {5.3f, 0, -19.7f});
    ASSERT_TRUE(Approach(Room(16).Position(), Talking));
    // Kept across both talks, to see the same figure first still and then moving.
    const Ref<Animator> smith = FindObject("Unlock_Compose/Smith")->Get<Animator>();
    Read();
    EXPECT_TRUE(UnlockComposeNPC::IsTasked());
    EXPECT_TRUE(CameraIsOnHero());
    // A switched-off animator is what makes him a statue: after the request he must still stand
    // frozen.
    EXPECT_FALSE(smith->Enabled());
    // The same walk again, but now the golem has to fall on the way before the second talk begins.
    ASSERT_TRUE(Approach(Room(16).Position(), Talking));
    EXPECT_TRUE(smith->Enabled());
    Read();
    ExpectAtHome(NPCType::Compose, "Npc (合成)", 16, "Unlock_Compose");
}

TEST_F(UnlockSceneTest, TheStatueTalksWithoutAGolemAndWakesWithoutATalk) {
    TravelTo(16, {-5, 0, 17});
    ASSERT_TRUE(Approach(Room(16).Position(), Talking));
    // Three lines, no task and the keeper unlocked: he woke without having asked for help first.
    EXPECT_EQ(Read(), 3);
    EXPECT_FALSE(UnlockComposeNPC::IsTasked());
    EXPECT_TRUE(NPCManager::GetNpcStatus(NPCType::Compose));

    Quit();
    // Takes back the keeper alone. The golem's fall stays in the save, which the check for a
    // living enemy confirms.
    Prepare([] { NPCManager::UnlockNpc(NPCType::Compose, false); });
    TravelTo(16, {5.3f, 0, -19.7f});
    ASSERT_FALSE(stage::LivingEnemy(16, 0));
    ASSERT_TRUE(Approach(Room(16).Position(), Talking));
    // Four lines against three above show that this is a different talk, held although no golem is
    // left to fight.
    EXPECT_EQ(Read(), 4);
    EXPECT_TRUE(Playing());
}

TEST_F(UnlockSceneTest, TheSpiritBecomesBladesThatWaitAcrossARestart) {
    TravelTo(17, {17, 0, -4});
    ASSERT_TRUE(Approach(Room(17).Position(), Talking));
    Read();
    ASSERT_TRUE(WaitUntil(Playing, 4));
    EXPECT_TRUE(CameraIsOnHero());
    // The talk alone does not grant flight; he has to walk to the blades for that.
    EXPECT_FALSE(SetInfo::CanFlying());

    Quit();
    TravelTo(17, {17, 0, -4});
    // After the restart the spirit is gone but its blades are there, so the scene resumes halfway
    // and does not start over.
    EXPECT_FALSE(FindObject("NPCTalvor/Spirit"));
    ASSERT_TRUE(Approach(FindObject("NPCTalvor/Blades")->Position(), [] { return SetInfo::CanFlying(); }));
    Wait(2.2f);
    EXPECT_TRUE(Hero().flying);
    EXPECT_FALSE(Room(17).Find("NPCTalvor"));
}

TEST_F(UnlockSceneTest, TheEndingPlaysOnceBothGuardsHaveFallen) {
    TravelTo(11, {2, 0, 19});
    // Taken before the fight, as the goal of the second walk.
    const Vec3 princess = Room(11).Find("Ending")->Position();
    EXPECT_TRUE(Room(11).Find("Ending/Seal")->Active());
    // Both places must be empty: with one guard standing the ending would not play.
    ASSERT_TRUE(Approach(Room(11).Position(), [] { return !stage::LivingEnemy(11, 0) && !stage::LivingEnemy(11, 1); }));
    // The falls are also written to the save, one time for each guard, with 0 standing for no
    // fall.
    EXPECT_GT(SetInfo::GetBossKillTime(1101010), 0);
    EXPECT_GT(SetInfo::GetBossKillTime(1101016), 0);
    ASSERT_TRUE(Approach(princess, Talking));
    EXPECT_TRUE(Shows("You came!"));
    EXPECT_EQ(Read(), 6);
    // A guard's chest, where it fell in his way, may open once the talk is over.
    EXPECT_TRUE(Approach(
        Hero().Position(), [this] { return Playing(); }, 5));
    EXPECT_FALSE(Room(11).Find("Ending/Seal")->Active());
}

TEST_F(UnlockSceneTest, TheEndingWaitsWhileAGuardIsBackAndPlaysWhenTheLastFallsBesideHer) {
    Prepare([] {
        // A fall so long ago that the guard has returned by now. The save thus names both as
        // beaten while both stand in the room.
        SetInfo::SetBossKillTime(1101010, 1);
        SetInfo::SetBossKillTime(1101016, 1);
    });
    TravelTo(11, {2, 0, 19});
    const Vec3 princess = Room(11).Find("Ending")->Position();
    // Done after the start, as the hero must already be in the room with his equipment loaded.
    EquipmentManager::UnEquipItem(slot::kWeapon);  // So that the guards stand.
    // Up to her from the side, clear of the town portal by the way out.
    ASSERT_TRUE(WalkTo(princess + Vec3(8, 0, -3)) && WalkTo(princess + Vec3(2, 0, 0)));
    EXPECT_TRUE(stage::LivingEnemy(11, 0) && stage::LivingEnemy(11, 1));
    EXPECT_FALSE(WaitUntil(Talking, 2)) << "they are back";
    // Felled where they stand, with him already in her trigger: no step in or out brings the talk.
    for (int point : {0, 1})
        for (int blow = 0; blow < 10 && stage::LivingEnemy(11, point); ++blow)
            stage::LivingEnemy(11, point)->Get<Enemy>()->TakeDamage(std::numeric_limits<int>::max(), false);
    // The loop gives up after ten blows on each guard, so a guard who would not fall is reported
    // here and not as a talk that failed to start.
    ASSERT_FALSE(stage::LivingEnemy(11, 0) || stage::LivingEnemy(11, 1));
    EXPECT_TRUE(WaitUntil(Talking, 3));
}

using DialogTest = StoryTest;

TEST_F(DialogTest, ItAnnouncesEachFurtherLineAndCallsItsHandlerOnce) {
    StartPlaying();
    std::vector<int> lines;
    int ends = 0;
    Box().DialogChanged.Add([&](int index) { lines.push_back(index); });
    // Counts the calls of the end handler over the whole test, so each later check names the
    // running total.
    const auto show = [&](int id) { Box().ShowDialog(TasksManager::GetDialog(id), Hero().Owner(), [&] { ++ends; }); };

    show(0);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Read(), 3);
    // Three lines but two announcements: the first line is shown without one.
    EXPECT_THAT(lines, testing::ElementsAre(1, 2));
    EXPECT_EQ(ends, 1);

    show(0);
    Tap("GameManager/DialogPanel/Skip");
    EXPECT_EQ(Box().index, 1) << "a tap on the skip button moves it on by one line";
    Box().Pause(true);
    TapScreen();
    Tap("GameManager/DialogPanel/Skip");
    EXPECT_EQ(Box().index, 1);
    // Breaking off a talk calls its handler as well, just as reading it to the end does.
    Box().Stop();
    EXPECT_EQ(ends, 2);

    show(999);
    EXPECT_EQ(ends, 3) << "a missing dialogue ends at once";
    // A named vector, because the box is handed its address.
    const std::vector<DialogMsg> none;
    Box().ShowDialog(&none, Hero().Owner(), [&] { ++ends; });
    EXPECT_EQ(ends, 4) << "and so does an empty one";
    // The box is closed by now, so a further tap must not call the last handler a second time.
    TapScreen();
    Wait(0.1f);
    EXPECT_EQ(ends, 4);
    EXPECT_FALSE(Talking());
    EXPECT_TRUE(Playing());
}

TEST_F(DialogTest, ALevelUpOverItNeitherAdvancesItNorLetsPlayGoOn) {
    StartPlaying();
    // Enough experience for a level, so its panel comes up over the talk that starts on the next
    // line.
    GameManager::instance->AddExp(100);
    Box().ShowDialog(TasksManager::GetDialog(0), Hero().Owner());
    Wait(1.5f);
    // Meant for the level-up panel. The box underneath must not take the same tap, which would put
    // it at index 1.
    TapScreen();
    ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "GamePanel"; }, 1));
    Wait(0.1f);
    EXPECT_EQ(Box().index, 0);
    // Closing the level-up must not set play going again while the talk is still open.
    EXPECT_FALSE(Playing());
}

TEST_F(DialogTest, EveryLineHasItsPortraitAndFitsItsBubble) {
    StartPlaying();
    for (const auto& [id, lines] : TasksManager::dialogDatasDic) {
        SCOPED_TRACE(id);
        Box().ShowDialog(&lines, Hero().Owner());
        // Reads each dialogue to its end before the next is shown, and a count short of the
        // table's would reveal a line that was skipped.
        EXPECT_EQ(Read(), int(lines.size()));
    }
}

}  // namespace
}  // namespace talvor
