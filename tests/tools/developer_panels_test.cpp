/*
 * Works the developer's pages with taps and typed text in a running game, then checks the game's
 * own tables, objects and camera as well as what is on the screen. In most tests OpenFromSettings
 * comes first, because it sets the page under which Press, Enter and TapInForm look for their
 * controls. The tuning form hands its entries over with its Apply button, and DropManager, the
 * spawners and the bag then show the outcome. Two tests stand apart: one plays without developer
 * mode, the other walks through the hub and reaches the panels by talking.
 */
#include "combat/control/camera_fllow.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "combat/loot/drop_box.h"
#include "combat/loot/drop_manager.h"
#include "combat/spawning/enemy_spwaner.h"
#include "engine/render/camera.h"
#include "items/chests/chest_manager.h"
#include "items/store/equipment_manager.h"
#include "tests/tools/developer_test.h"
#include "tests/world/story_test.h"
#include "tools/gm_level_panel.h"
#include "tools/panels/gm_camera.h"

namespace talvor {
namespace {

using Store = EquipmentManager;
using DeveloperPanels = DeveloperTest;

// Runs on GameTest itself, without the options.gm = true that DeveloperTest sets before it starts
// to play.
TEST_F(GameTest, APlayerSeesNoDeveloperControls) {
    StartPlaying();
    Drive().Push("SetPanel");
    Wait(0.5f);
    EXPECT_FALSE(GMLevelPanel::_instance);
    for (const char* text : {"Tuning", "Orbit", "Camera"}) EXPECT_FALSE(Shows(text)) << text;
    for (const char* tester : {"TestEquipment(Clone)", "TestSetting(Clone)"}) EXPECT_FALSE(FindObject(tester));
}

class DeveloperHub : public StoryTest {
protected:
    void SetUp() override {
        options.gm = true;
        StartPlaying();
    }
};

TEST_F(DeveloperHub, TheTwoTestersOpenTheirPanelsAfterTheirTalk) {
    for (const char* panel : {"TestEquipment", "TestSetting"}) {
        SCOPED_TRACE(panel);
        // The way round is derived from this x times 1.8, which keeps its sign: a tester at -5 is
        // passed at -9, one at 5 at 9. So one route serves either side.
        const Vec3 stand = FindObject(std::string(panel) + "(Clone)")->Position();
        // From the start, round the outer side of the keepers who stand in a row behind it.
        Drive().Place(Vec3(0));
        ASSERT_TRUE(WalkTo({stand.x * 1.8f, 0, -3.5f}));
        ASSERT_TRUE(WalkTo({stand.x * 1.8f, 0, stand.z + 5}));
        // The walk ends as soon as play stops for the talk, and Read has to find something in it
        // before the panel is looked for.
        ASSERT_TRUE(Approach(stand, [] { return !Playing(); }));
        EXPECT_GT(Read(), 0);
        EXPECT_EQ(TopPanel(), panel);
        Wait(0.5f);
        Back();
    }
}

TEST_F(DeveloperPanels, TuningReachesSpawnPointsAndDrops) {
    OpenFromSettings("Tuning", "GMLevelPanel/Tuning");
    ExpectTidyScreen();
    Press("Invincible/Switch");
    Press("AutoAttack/Switch");
    Press("Crowd/Slider");  // Its middle.
    Press("Respawn/Slider");
    Press("Kill/Count/Slider");
    // White needs an explicit 0 because it carries weight when left alone, as the white pieces of
    // the boss chest below show. With gold alone weighted, the five draws can give nothing else.
    Enter("Kill/Weights/White/Value", "0");
    Enter("Kill/Weights/Gold/Value", "5");
    Press("Chest/Count/Slider");
    // A negative weight counts as none, so this row has a count but nothing to draw from.
    Enter("Chest/Weights/White/Value", "-1");
    Press("BossChest/Count/Slider");
    TapInForm("Actions/Apply");
    EXPECT_FALSE(Shows("所有关卡"));
    // Each switch was pressed once, so invincibility began off and automatic attack on.
    EXPECT_TRUE(GMLevelPanel::invincible && !GMLevelPanel::autoAttck);

    using Row = DropManager::DeveloperRow;
    const LootList loot = DropManager::DeveloperLoot(Row::Kill);
    EXPECT_EQ(loot.size(), 5);
    for (const Loot& piece : loot) EXPECT_EQ(Store::EquipmentDic.at(piece.id).quality, EquipmentQuality::金);
    EXPECT_TRUE(DropManager::DeveloperLoot(Row::Chest).empty()) << "no weights";
    EXPECT_TRUE(DropManager::DeveloperLoot(Row::BossKill).empty()) << "no count";

    // A boss chest holds white pieces, as many as it can show; the other follows its usual rule, with coins.
    const Vec3 hero = PlayerController::_instance->Position();
    for (const bool boss : {true, false}) ChestManager::_instance->Show(hero + kRight * 8.0f, 1, 7, boss, 0);
    const auto chests = SceneRoot().GetAllInChildren<DropBox>();
    ASSERT_EQ(chests.size(), 2);
    for (const Ref<DropBox>& chest : chests) {
        const LootList& contents = chest->GetItems(false);
        // Coins tell the two sources apart: the list from the developer's row has none, while the
        // usual rule, which applies because the Chest row came out empty, puts in exactly one
        // entry.
        EXPECT_EQ(std::ranges::count(contents, item_id::kCoins, &Loot::id), chest->isboss ? 0 : 1);
        if (!chest->isboss) continue;
        EXPECT_EQ(contents.size(), 3);
        for (const Loot& piece : contents) EXPECT_EQ(Store::EquipmentDic.at(piece.id).quality, EquipmentQuality::白);
    }
    // The chests go before the bag is counted, so that the count further down concerns the kill
    // alone.
    ChestManager::_instance->CleanBox();

    Back();
    Drive().Place({0, 0, 50});
    // Thirteen spawn points with five enemies each, five being the middle of the Crowd slider: 65
    // in all.
    EXPECT_TRUE(WaitUntil([&] { return Drive().State().At("enemies").items.size() == 13 * 5; }, 5));
    const size_t owned = Store::equipmentInBag.size();
    EnemySpwaner& spawner = *FindObject("Room_1/Spwaner_0")->Get<EnemySpwaner>();
    EXPECT_EQ(spawner.reLifeTimer, 22) << "fifteen seconds, times one and a half";
    // Reports the death directly instead of fighting for it. The Kill row gives five pieces, which
    // need some time to reach the bag.
    spawner.isDie(PlayerController::_instance->Position(), false);
    EXPECT_TRUE(WaitUntil([&] { return Store::equipmentInBag.size() == owned + 5; }, 8));
}

TEST_F(DeveloperPanels, TheFirstWeightedQualityHasOneChanceMore) {
    OpenFromSettings("Tuning", "GMLevelPanel/Tuning");
    Press("Kill/Count/Slider");
    Enter("Kill/Weights/Green/Value", "1");
    TapInForm("Actions/Apply");
    // Room for white and green only: at() throws should another quality be drawn. With five pieces
    // a kill there are 1000 draws, whose share of white has a standard deviation of about 0.015,
    // so the tolerance of 0.05 spans more than three of them.
    std::array<int, 2> pieces{};
    for (int kill = 0; kill < 200; ++kill)
        for (const Loot& piece : DropManager::DeveloperLoot(DropManager::DeveloperRow::Kill))
            ++pieces.at(int(Store::EquipmentDic.at(piece.id).quality));
    // A draw from 0 to 2 gives white for 0 and 1.
    EXPECT_NEAR(float(pieces[0]) / float(pieces[0] + pieces[1]), 2.0f / 3, 0.05f) << pieces[0] << "/" << pieces[1];
}

TEST_F(DeveloperPanels, LevelsReplaceTheHerosValues) {
    OpenFromSettings("Skills", "GMLevelPanel/Skills");
    ExpectTidyScreen();
    // A row's button repeats the row's name without the brackets: for kind 技能 and row 0 the field
    // is "技能 (0)/Level" and the button "技能 (0)/技能0". The typed level is handed over by that
    // button.
    const auto set = [&](const std::string& kind, int row, const char* level) {
        Enter(fmt::format("{} ({})/Level", kind, row), level);
        Press(fmt::format("{0} ({1})/{0}{1}", kind, row));
    };
    set("天赋", 5, "3");
    EXPECT_EQ(PlayerMessage::Skill_HP_Max(), 15000);
    set("技能", 0, "25");
    EXPECT_EQ(PlayerMessage::Base_Attack(), 1850);
    EXPECT_EQ(SetInfo::GetSkillsLevel(Skilltype::攻击力), 25);
    set("技能", 0, "0");
    // Back at level 0 the attack is its base of 100 again, so a level replaces the one before it
    // and does not add to it.
    EXPECT_EQ(PlayerMessage::Base_Attack(), 100);
    TapInForm("Actions/Done");
    EXPECT_FALSE(Shows("关卡1"));
}

TEST_F(DeveloperPanels, CheatsGrantSetAndRemove) {
    OpenFromSettings("Items", "TestEquipment");
    ExpectTidyScreen();
    const std::string window = "TestEquipment/AddItem/Window/Body/";
    // The window lies outside the page's scrolling list, so its controls are tapped by their full
    // path and not through Press.
    const auto apply = [&](const char* field, const char* text) {
        Tap(window + "Fields/" + field + "/Value");
        Type(text);
        Tap(window + "Add");
    };
    Press("Currencies/AddCoin");
    EXPECT_EQ(SetInfo::Coin_Count(), 10'000'000);
    Press("One/10000");
    // An amount below one is raised to one, and it replaces the ten million instead of joining
    // them.
    apply("Amount", "0");
    EXPECT_EQ(SetInfo::Coin_Count(), 1);
    Press("All/10100");
    EXPECT_EQ(Store::GetMatSize(10100), 1000);
    Press("One/10100");
    // This is 2^32 + 1, which would wrap round to 1 in 32 bits. The amount has to stop at the
    // largest int32 instead.
    apply("Amount", "4294967297");
    EXPECT_EQ(Store::GetMatSize(10100), INT32_MAX);

    Press("Remove/Weapons");
    Press("All/20000");
    ASSERT_EQ(Store::equipmentInBag.size(), 7);
    Press("One/20000");
    ExpectTidyScreen();
    Tap(window + "Fields/Quality/Value");
    // Options count from 0, so this one leads to the id 20000 + 3.
    Choose(3);
    apply("Level", "12");
    // It takes the place of the purple one that was there.
    ASSERT_EQ(Store::equipmentInBag.size(), 7);
    EXPECT_EQ(std::ranges::count(Store::equipmentInBag, 20003, [](const OwnedItem& item) { return item->id; }), 1);
    // The new piece goes to the end of the bag, not to the index of the one it replaces.
    EXPECT_EQ(Store::equipmentInBag.back()->id, 20003);
    EXPECT_EQ(Store::equipmentInBag.back()->level, 12);
}

TEST_F(DeveloperPanels, EquipmentIsRebuiltAndTheSaveErased) {
    Store::AddItem(30002, 1, 4);
    Store::AddItem(30002, 1, 4);
    // One of the two equal pieces is put on and the other stays in the bag, so that the rebuilding
    // is checked in both places.
    Store::EquipItem(int(Store::equipmentInBag.size()) - 1, slot::kClothes);
    const float before = Store::equipmentInClothing[slot::kClothes]->Attri.at(0).value;
    // The pieces hold values of their own, so a change to the table reaches them only when Update
    // rebuilds them. Doubling the entry makes the rebuilt value easy to tell from the old one.
    Store::AttributeDic.at(Store::EquipmentDic.at(30002).attributes.at(0)).value *= 2;
    Drive().Push("TestSetting");
    Wait(0.5f);
    ExpectTidyScreen();
    Tap("TestSetting/Window/Body/Update");
    for (const OwnedItem& item : {Store::equipmentInBag.back(), Store::equipmentInClothing[slot::kClothes]}) {
        EXPECT_EQ(item->level, 4);
        EXPECT_FLOAT_EQ(item->Attri.at(0).value, 2 * before);
    }

    Wait(0.5f);
    Drive().Push("TestSetting");
    Wait(0.5f);
    Tap("TestSetting/Window/Body/Clean");
    // The game has to load again here: a piece that was still in the save would come back on the
    // hero.
    Restart();
    EXPECT_FALSE(Store::equipmentInClothing[slot::kClothes]);
}

TEST_F(DeveloperPanels, CameraPadsWorkOnceSwitchedOnAndGlideBack) {
    const auto dragUp = [&](const std::string& pad) {
        const Vec2 from = FindInInterface("GamePanel/" + pad)->Get<Rect>()->ScreenArea().Centre();
        Drive().Drag(from, from + Vec2(0, 90), 1);
    };
    const Camera& camera = *Camera::Main();
    CameraFllow::_instance->lookAt = false;  // As after his first step.
    dragUp("GMCameaTool_C");
    EXPECT_EQ(camera.fieldOfView, 65);

    Drive().Push("SetPanel");
    Wait(0.5f);
    ExpectTidyScreen();
    Tap("SetPanel/Window/Developer/Camera/Pads/Value");
    Tap("SetPanel/Window/Developer/Camera/Zoom/Value");
    Type("20");
    Back();
    Wait(0.5f);
    // One second on each pad moves the view by one second's worth of its setting: a lift of 2, a
    // zoom from 65 to 65 + 20, and an orbit of 10 degrees.
    for (const char* pad : {"GMCameaTool_L", "GMCameaTool_C", "GMCameaTool_R"}) dragUp(pad);
    // The orbit turns this parent, while the lift moves the camera within it, so the two are read
    // from different objects.
    const Object& rig = *camera.Owner().Parent();
    EXPECT_NEAR(camera.Owner().LocalPosition().y, 2, 0.4f);
    EXPECT_NEAR(camera.fieldOfView, 85, 4);
    EXPECT_NEAR(rig.EulerAngles().y, 10, 2);

    Tap("GamePanel/Developer/Camera_2");
    Wait(1.2f);
    EXPECT_EQ(camera.Owner().LocalPosition().y, 0);
    EXPECT_EQ(camera.fieldOfView, 65);
    // Taken as a difference of angles, since a rig just short of a full turn may read almost 360
    // instead of 0.
    EXPECT_NEAR(DeltaAngle(0, rig.EulerAngles().y), 0, 0.1f);

    // The scripted shots run and end as well.
    GMCameraTool& tool = *GMCameraTool::_instance;
    tool.StartRoutine(&GMCameraTool::PlayPush);
    tool.StartRoutine(&GMCameraTool::PlayRota);
    dragUp("GMCameaTool_C");
    // 65 + 20 from the pad + 20 from the shot.
    EXPECT_NEAR(camera.fieldOfView, 105, 8) << "the pad and the shot each zoom";
    // The shots have to stop first, or they would go on changing the view while Back glides it
    // home.
    tool.StopRoutines();
    tool.StartRoutine(&GMCameraTool::Back);
    Wait(1.2f);
    EXPECT_EQ(camera.fieldOfView, 65);

    // The settings are taken in the order orbit, zoom, lift, return, and the switch, up to one that is no number.
    Drive().Push("SetPanel");
    Wait(0.5f);
    for (const auto& [field, text] : {std::pair{"Orbit", "30"}, {"Lift", "-"}, {"Return", "5"}}) {
        Tap(fmt::format("SetPanel/Window/Developer/Camera/{}/Value", field));
        Type(text);
    }
    Tap("SetPanel/Window/Developer/Camera/Pads/Value");
    Back();
    Wait(0.5f);
    // Orbit takes the new 30 and zoom keeps its 20. Reading stops at the "-" for lift, so lift
    // stays 2 and the 5 typed for return is not taken.
    EXPECT_EQ(Vec4(tool.rotaSpeed, tool.nearSpeed, tool.nearHeight, tool.resetSpeed), Vec4(30, 20, 2, 1));
    // The tap on Pads would have switched this off, but the switch comes after the entry that is
    // no number.
    EXPECT_TRUE(tool.openAnim);
}

}  // namespace
}  // namespace talvor
