/*
 * Runs the whole game through start, quit and restart, and checks what a save turns into on the
 * next start. Prepare puts data into the save before Start, or reads it back after Quit. The
 * checks then look at panels, texts, events and stored values, so the order of these calls
 * matters.
 */
#include "combat/hero/player_controller.h"
#include "core/save/set_info.h"
#include "engine/audio/audio.h"
#include "items/store/equipment_manager.h"
#include "tests/support/game_test.h"

namespace talvor {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, ANewPlayerMustAgreeBeforeTheGameLoads) {
    Start();
    Wait(5);
    Back();
    ASSERT_EQ(TopPanel(), "GDRP");
    EXPECT_TRUE(Shows("Waiting"));
    EXPECT_EQ(Audio::MasterVolume(), 0);
    ExpectTidyScreen();
    Tap("GDRP/Window/Body/Privacy");
    EXPECT_THAT(Events(), testing::HasSubstr("privacy"));

    Tap("GDRP/Window/Body/Agree");
    Wait(3);
    EXPECT_TRUE(Shows("Loading"));
    Wait(0.6f);
    EXPECT_FALSE(Shows("Loading"));
    EXPECT_EQ(Audio::MasterVolume(), 1);

    // The second run obeys a drag without another tap on Agree, so the consent outlives the
    // restart.
    Restart();
    Drive().Drag({360, 300}, {360, 400}, 0.5f);
    EXPECT_GT(PlayerController::_instance->Position().z, 1);
}

TEST_F(StartUpTest, APlayerWithCoinsIsNotAsked) {
    Prepare([] { SetInfo::Coin_Free(5); });
    Start();
    Wait(0.5f);
    EXPECT_EQ(TopPanel(), "GamePanel");
    EXPECT_TRUE(SetInfo::GDRP());
    EXPECT_TRUE(Shows("Loading"));
}

// At level 5 with 3 spent, the held points become 5 - 3 = 2, whether 1 or 4 were held. With 6
// spent the skill drops to 0 and the held points rise to 5, or stay at 7.
TEST_F(StartUpTest, TalentsAndPointsAddUpToTheLevel) {
    const struct {
        int level, spent, held, spentAfter, heldAfter;
    } cases[] = {{0, 2, 1, 2, 1}, {5, 6, 1, 0, 5}, {5, 6, 7, 0, 7}, {5, 3, 1, 3, 2}, {5, 3, 4, 3, 2}, {5, 5, 2, 5, 2}};
    const auto held = [] { return EquipmentManager::GetMatSize(item_id::kTalentPoint); };
    Start();
    for (const auto& c : cases) {
        SetInfo::PlayerLevel(c.level);
        SetInfo::SetRandomSkill_Level(Skilltype::暴击率, c.spent);
        EquipmentManager::AddItem(item_id::kTalentPoint, c.held, 1);
        // Adding first and then taking the surplus sets an exact count: 5 left over plus 7 is 12,
        // less 5 is 7.
        EquipmentManager::MinusItem(item_id::kTalentPoint, held() - c.held);
        Quit();
        Start();
        EXPECT_EQ(SetInfo::GetRandomSkill_Level(Skilltype::暴击率), c.spentAfter);
        EXPECT_EQ(held(), c.heldAfter) << c.level << " " << c.spent << " " << c.held;
    }
}

TEST_F(StartUpTest, ABagWhoseLastItemIsUnknownIsCopiedAsideBeforeItIsRewritten) {
    const std::string bag = R"({"datas":[{"id":20003,"level":2},{"id":29999,"level":1}]})";
    Prepare([&] { Prefs::SetString(EquipmentManager::key_bag_qeu_new, bag); });
    Prepare([] { SaveRecord(EquipmentManager::key_equip, EquipmentData{std::vector<Equipment>(slot::kCount)}); });
    Start();
    Quit();
    const std::filesystem::path folder = options.saveDir;
    // The copy takes the place of the rewritten save, so the read below shows what the copy holds.
    std::filesystem::rename(folder / "save.damaged-1.db", folder / "save.db");
    Prepare([&] { EXPECT_EQ(Prefs::GetString(EquipmentManager::key_bag_qeu_new), bag); });
}

}  // namespace
}  // namespace talvor
