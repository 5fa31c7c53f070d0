/*
 * Runs the editing commands inside the test's own process, with the save directory as their data
 * directory, and judges them by return code, log and written files. Edit is the bare call; Output
 * also demands success and hands back the file. AsTemplate feeds such text to the resource loader,
 * so that a written template is proved by loading it, and MapWith makes maps that a command can
 * take as its subject. Some commands read what an earlier one wrote, so their order within a test
 * matters.
 */
#include <fstream>

#include "app/edit.h"
#include "combat/spawning/enemy_manager.h"
#include "combat/spawning/enemy_spwaner.h"
#include "engine/assets/resources.h"
#include "tests/support/game_test.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char *kEnemies = "streaming-assets/Enemies.txt", *kDraft = "RoomMessage 1.txt";

class EditCommands : public GameTest {
protected:
    // Without a subject no --template is passed, and the command falls back on a map of its own
    // choosing.
    int Edit(const std::string& command, const std::string& subject = "") {
        std::vector<std::string> words{command, "--data-dir", options.saveDir};
        if (!subject.empty()) words.insert(words.end(), {"--template", subject});
        return RunEditCommand(words);
    }
    std::filesystem::path PathOf(const std::string& name) const { return options.saveDir + "/" + name; }
    // With one argument this reads, with two it writes. A file that does not exist reads as an
    // empty string.
    std::string File(const std::string& name) const {
        std::ifstream file(PathOf(name));
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // The folders are made first because a stream does not create them, and names such as that of
    // the enemy table lie in a subfolder.
    void File(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(PathOf(name).parent_path());
        std::ofstream(PathOf(name)) << text;
    }
    /// Runs the command, which must succeed, and gives the file that it wrote.
    std::string Output(const std::string& command, const std::string& name, const std::string& subject = "") {
        EXPECT_EQ(Edit(command, subject), 0) << command << '\n' << log.Text();
        return File(name);
    }
    // The text goes in under the path at which Load looks for a template of that name.
    static const Object& AsTemplate(const std::string& name, const std::string& text) {
        Resources::Provide("templates/" + name + ".yaml", text);
        return Load<Template>(name)->Root();
    }
    /// The overworld with a room table of its own.
    static std::string MapWith(const std::string& name, const Rooms& table) {
        // One name serves both the table and the template that refers to it, so each call in a
        // test needs a name of its own.
        Resources::Provide("data/" + name + ".json", ToJson(table));
        AsTemplate(name, "{extends: other/Map, EnemyManager: {RoomMessage: " + name + "}}");
        return name;
    }
};

TEST_F(EditCommands, ExportersWriteTheWorkedRows) {
    const std::string growth = Output("export-growth", "数值.csv");
    // The file starts with the UTF-8 byte order mark, ahead of the first heading.
    EXPECT_THAT(growth, StartsWith("\xEF\xBB\xBF等级,角色升级经验,"));
    // The line break in front and the comma behind pin down whole cells: "\n1,100," cannot match
    // within the row of level 11 or a cost of 1000.
    for (const char* row : {"\n1,100,", "\n2,102,", "\n3,132,", "\n66,35701348,"}) EXPECT_THAT(growth, HasSubstr(row));
    EXPECT_EQ(std::ranges::count(growth, '\n'), 100);

    const std::string income = Output("export-income", "产出.csv");
    EXPECT_THAT(income, HasSubstr("\n1,10,1,0,50,2,2,1500,2,10\n"));
    // Rows 9 and 10 stand in one string because the rule changes between them: the second column
    // is ten times the first up to 90, then jumps to 275.
    EXPECT_THAT(income, HasSubstr("\n9,90,9,5,450,18,18,13500,18,90\n10,275,10,10,1300,20,20,37750,20,100\n"));
    EXPECT_THAT(Output("export-equipment", "装备数据.csv"), HasSubstr(",白,武器,攻击力+"));
    // One line of headings and 33 rooms.
    EXPECT_EQ(std::ranges::count(Output("export-rooms", "关卡数据.csv"), '\n'), 34);

    Rooms table{std::vector<RoomMessage>(33)};
    // In the row expected below, 4 is the number of points and 8 the boss's level. Pairs of level
    // and count follow for the others: level 3 twice, level 5 once.
    table.roomMessages[5].points = {{1000, 3}, {1000, 3}, {1000, 8, EnemyType::boss}, {1000, 5}};
    const std::string rooms = Output("export-rooms", "关卡数据.csv", MapWith("WorkedRooms", table));
    EXPECT_THAT(rooms, HasSubstr("\n7,4,8,,3,2,5,1,\n"));
    // A 34th room is one too many. The command refuses, and the file from the run before stays as
    // it was.
    table.roomMessages.emplace_back();
    EXPECT_EQ(Edit("export-rooms", MapWith("TooManyRooms", table)), 1);
    EXPECT_EQ(File("关卡数据.csv"), rooms);
}

TEST_F(EditCommands, FixersRewriteTheTables) {
    // The first enemy has a remote weapon beside a near one and gets the remote values, a rate of
    // 2 and a distance of 6. The third has no weapon at all, and must not make the command fail.
    File(kEnemies, ToJson(EnemyMsgs{{{.weaponName = {"Remote_1", "Near_2"}}, {}, {.weaponName = {}}}}));
    const auto enemies = FromJson<EnemyMsgs>(Output("fix-enemies", kEnemies)).enemies;
    EXPECT_EQ(Vec2(enemies.at(0).attackRate, enemies[0].attack_Distance), Vec2(2, 6));
    EXPECT_EQ(Vec2(enemies.at(1).attackRate, enemies[1].attack_Distance), Vec2(3, 4));

    // The sixteen rooms are followed by sixteen new ones, so index 16 is the first of these. Its
    // id becomes 17, although the given rooms all have 1.
    Rooms table{std::vector<RoomMessage>(16, {.room_ID = 1, .points = {{}}})};
    const auto doubled = FromJson<Rooms>(Output("add-rooms", kDraft, MapWith("SixteenRooms", table))).roomMessages;
    ASSERT_EQ(doubled.size(), 32);
    EXPECT_EQ(doubled[16].room_ID, 17);
    EXPECT_EQ(doubled[16].points.at(0).monsterLevel, 26);
    const Rooms shipped = Load<TextAsset>("Rooms")->Parse<Rooms>();
    EXPECT_LT(Distance(doubled[16].room_Pos, shipped.roomMessages[16].room_Pos), 0.1f);

    // Works on the draft that add-rooms has just written, rewrites it, and puts the same text into
    // the table under streaming-assets.
    const std::string fixed = Output("fix-rooms", kDraft);
    EXPECT_EQ(fixed, File("streaming-assets/RoomMessage.txt"));
    EXPECT_EQ(FromJson<Rooms>(fixed).roomMessages[1].points[0].spwanPosition,
              shipped.roomMessages[1].points[0].spwanPosition);
}

TEST_F(EditCommands, WhatCannotBeDoneFailsAndWritesNothing) {
    for (const char* command : {"fix-enemies", "fix-rooms", "apply-models", "save-map", "add-rooms", "lay-out-spawns"})
        EXPECT_EQ(Edit(command), 1) << command;
    EXPECT_EQ(Edit("scatter", "Developer/SmallMap"), 1);
    // An unknown command gives 2, which sets it apart from a known one that could not do its work.
    EXPECT_EQ(Edit("no-such-command"), 2);
    // One model is listed for room 0, which has no spawn point to take it. The counts have to
    // agree room by room.
    File("msg.txt", R"({"datas":[{"prefabs":["Bat"]}]})");
    EXPECT_EQ(Edit("apply-models"), 1);
    EXPECT_THAT(log.Text(), HasSubstr("room 0 has 0 spawn points, not 1"));
    // The test's own input is taken away, so that whatever is still in the folder would have come
    // from a command.
    std::filesystem::remove(PathOf("msg.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(options.saveDir));

    File(kEnemies, "broken");
    EXPECT_EQ(Edit("fix-enemies"), 1);
    EXPECT_EQ(File(kEnemies), "broken");
    const std::string crowded = ToJson(Rooms{{{.points = std::vector<MonsterPoints>(100)}}});
    File(kDraft, crowded);
    EXPECT_EQ(Edit("fix-rooms"), 1);
    EXPECT_THAT(log.Text(), HasSubstr("spawn points, not 100"));
    EXPECT_EQ(File(kDraft), crowded);
    // The command has two targets, so a refusal must leave the draft unchanged and the second file
    // unwritten.
    EXPECT_FALSE(std::filesystem::exists(PathOf("streaming-assets/RoomMessage.txt")));
    // A folder in the place of the output makes the writing itself fail.
    std::filesystem::create_directory(PathOf("Tasks.txt"));
    EXPECT_EQ(Edit("sample-tasks"), 1) << "the file cannot be replaced";
}

TEST_F(EditCommands, ModelsAreRecordedAndAppliedAsATemplate) {
    EXPECT_EQ(Output("record-models", "msg.txt", "Developer/SmallMap"),
              R"({"datas":[{"prefabs":[]},{"prefabs":["GolemDefault","EvilMage"]},{"prefabs":[]}]})");
    // Reads the msg.txt recorded just above. The spawners come in the order of the recorded
    // models, each with the weapon and respawn time that belong to its model.
    const auto spawners = AsTemplate("Applied", Output("apply-models", "SpawnPoints.yaml", "Developer/SmallMap"))
                              .GetAllInChildren<EnemySpwaner>();
    ASSERT_EQ(spawners.size(), 2);
    EXPECT_THAT(spawners[0]->weaponName, ElementsAre("Boss_2"));
    EXPECT_THAT(spawners[1]->weaponName, ElementsAre("Boss_3"));
    EXPECT_EQ(spawners[0]->reLifeTimer, 30);
    EXPECT_EQ(spawners[1]->reLifeTimer, 20);

    // Recorded afresh, because msg.txt still describes the three rooms of the small map and would
    // not fit this one.
    Output("record-models", "msg.txt");
    EXPECT_EQ(AsTemplate("AppliedToAll", Output("apply-models", "SpawnPoints.yaml")).ChildCount(), 34);
}

TEST_F(EditCommands, LayoutToolsWriteTemplatesThatLoad) {
    const Object& map = AsTemplate("LaidOut", Output("lay-out-spawns", "SpawnPoints.yaml", "Developer/SmallMap"));
    EXPECT_EQ(map.Find("Room_0")->ChildCount(), 0);
    EXPECT_EQ(map.Get<MapManager>()->rooms.at(2)->enemyPos.size(), 17);

    const Object& meadow = AsTemplate("Scattered", Output("scatter", "Scatter.yaml"));
    EXPECT_EQ(meadow.Find("Tree_Point")->ChildCount(), 8);
    EXPECT_EQ(meadow.Find("Tufts")->ChildCount(), 40);
    // Counted as text, with one opening brace for each entry.
    EXPECT_EQ(std::ranges::count(Output("grow-grass", "Grass.yaml"), '{'), 8000);

    EXPECT_EQ(AsTemplate("Sketched", Output("sketch-map", "MapSketch.yaml")).Child(0).ChildCount(), 33);
    EXPECT_NE(Output("save-map", "MapPos2.txt"), File("MapPos.txt"));
    EXPECT_THAT(Output("sample-skills", "SkillData.txt"), HasSubstr("skillDatas"));
    EXPECT_THAT(Output("sample-tasks", "Tasks.txt"), HasSubstr("taskID"));
    EXPECT_THAT(Output("sample-dialogs", "Dialogs.txt"), HasSubstr("Msgs"));
}

}  // namespace
}  // namespace talvor
