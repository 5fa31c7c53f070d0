/*
 * Puts tables into the data files, works the editors' forms on them, and reads the files back to
 * see what a save changed and what it left alone. Open leads to an editor by way of the tuning
 * page and keeps the inherited page in step, since Press, Enter, TapInForm and Status look for
 * their controls below it. A table that a test needs is written before its editor is opened.
 * Refusals are checked twice, by the status line and by the unchanged file.
 */
#include "combat/spawning/enemy_tables.h"
#include "items/store/equipment.h"
#include "items/store/equipment_manager.h"
#include "tests/tools/developer_test.h"
#include "tools/table_file.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TableEditors : public DeveloperTest {
protected:
    void Open(const std::string& button, const std::string& editor) {
        // The first call comes from the settings; later ones close the open editor, which leads
        // back to the tuning page. The page has to name the tuning page while the button is
        // pressed, and the editor only after that.
        if (page.empty())
            OpenFromSettings("Tuning", "");
        else
            Tap(page + "/Top/Close");
        page = "GMLevelPanel/Tuning";
        Press("Tables/" + button);
        page = "GMLevelPanel/" + editor;
        ExpectTidyScreen();
    }
    void OpenEnemies() { Open("EditEnemies", "EnemyEditor"); }
    void OpenEquipment() { Open("EditEquipment", "EquipmentEditor"); }
    void OpenRooms() { Open("EditRooms", "RoomEditor"); }
    void Save() { TapInForm("Actions/Save"); }
    // A negative number goes back. Nothing here stops at the ends, so a test can ask for more
    // steps than there are records.
    void Browse(int steps) {
        for (int i = 0; i < std::abs(steps); ++i) TapInForm(steps > 0 ? "Browse/Next" : "Browse/Previous");
    }
    std::string Status() { return TextAt(page + "/Body/Status"); }

    static std::vector<EnemyMessage> Enemies() { return kEnemyFile.Read(&EnemyMsgs::enemies).enemies; }
    static std::vector<RoomMessage> RoomTable() { return kRoomFile.Read(&Rooms::roomMessages).roomMessages; }
};

TEST_F(TableEditors, EnemiesKeepWhatWasNotEdited) {
    kEnemyFile.Write(EnemyMsgs{{{.enemyID = 5, .modelName = "Orc_2", .weaponName = {"Near_4"}, .bulletHeight = 3},
                                {.enemyID = 7},
                                {.enemyID = 2000}}});
    const std::string before = kEnemyFile.ReadText();
    OpenEnemies();
    EXPECT_TRUE(Shows("Orc_2") && Shows("Near_4")) << "as options of their own";
    Enter("Fields/Speed/Value", "-");
    Save();
    EXPECT_THAT(Status(), HasSubstr("Speed"));
    EXPECT_EQ(kEnemyFile.ReadText(), before);

    Enter("Fields/Speed/Value", "4.5");
    // The second weapon is left empty. Saving closes the gap, so the list becomes Near_4, Near_3
    // with no blank between.
    Press("Fields/Weapon3/Value");
    Choose(3);
    Save();
    const std::vector<EnemyMessage> saved = Enemies();
    // Compared as JSON so that each field counts, among them the bullet height, which was not
    // touched in the form.
    EXPECT_EQ(ToJson(saved.at(0)), ToJson(EnemyMessage{.enemyID = 1000,
                                                       .modelName = "Orc_2",
                                                       .weaponName = {"Near_4", "Near_3"},
                                                       .bulletHeight = 3,
                                                       .moveSpeed = 4.5f}));
    // The low ids 5 and 7 become 1000 plus the record's index, here 1000 + 1, while 2000 is kept
    // although its index is 2.
    EXPECT_EQ(saved.at(1).enemyID, 1001);
    EXPECT_EQ(saved.at(2).enemyID, 2000);

    Press("Fields/Weapon1/Value");
    Choose(18);
    Save();
    EXPECT_THAT(Enemies().at(0).weaponName, testing::ElementsAre("Remote_10", "Near_3"));
}

TEST_F(TableEditors, EnemiesAreAddedAndDeletedWithinTheList) {
    kEnemyFile.Write(EnemyMsgs{{{.moveSpeed = 1}, {.moveSpeed = 2}, {.moveSpeed = 7}}});
    OpenEnemies();
    Browse(-1);
    // From the first of three records, two steps reach the last and the third adds a new one. The
    // other two do nothing, so there are four records and the new id is 1000 + 3.
    Browse(5);
    Save();
    ASSERT_EQ(Enemies().size(), 4);
    EXPECT_EQ(Enemies().back().enemyID, 1003);

    TapInForm("Actions/Delete");
    TapInForm("Actions/Delete");
    Save();
    ASSERT_EQ(Enemies().size(), 2);
    // The records with speeds 1 and 2 are gone, which leaves 7 in front and the added one behind
    // it.
    EXPECT_EQ(Enemies()[0].moveSpeed, 7) << "not overwritten by a deleted record's form";
    // Two records are left: the first tap removes one, and the others are refused because a table
    // keeps at least one.
    for (int i = 0; i < 3; ++i) TapInForm("Actions/Delete");
    EXPECT_THAT(Status(), HasSubstr("last record"));
    Browse(4);
}

TEST_F(TableEditors, EquipmentGoesBackOverTheRecordWithItsId) {
    OpenEquipment();
    // Read once the editor is open, because the test writes no table itself and relies on the
    // opening to provide one.
    std::vector<Equipment> expected = kEquipmentFile.Read(&EquipmentData::data).data;
    Browse(1);
    Enter("Fields/Coin factor/Value", "777");
    TapInForm("Actions/Add");
    Press("Attributes/Row/Remove");
    Save();
    EXPECT_EQ(Status(), "Saved");

    const std::vector<Equipment> saved = kEquipmentFile.Read(&EquipmentData::data).data;
    // The place is looked up by id, since a record's position in the file need not be its position
    // in the browser.
    const size_t place = std::ranges::find(expected, 20001, &Equipment::id) - expected.begin();
    Equipment& edited = expected.at(place);
    edited.CoinSize = 777;
    // Saving moves the buffs to the end of the attributes. With attributes a, b and buff c the
    // list is a, b, c; removing the first row and adding one gives b, c and the new one.
    std::ranges::copy(std::exchange(edited.buffids, {}), std::back_inserter(edited.attributes));
    edited.attributes.erase(edited.attributes.begin());
    // The new row's attribute is taken from the saved record, as the test did not choose it. The
    // comparison thus checks where it stands, not which it is.
    edited.attributes.push_back(saved.at(place).attributes.back());
    EXPECT_TRUE(ToJson(saved) == ToJson(expected)) << ToJson(saved[place]);

    // The file changes behind the open editor. Saving reads it again, finds no record to go over,
    // and must not write.
    kEquipmentFile.WriteText("{}");
    Save();
    EXPECT_THAT(Status(), HasSubstr("no records"));
    EXPECT_EQ(kEquipmentFile.ReadText(), "{}");
}

TEST_F(TableEditors, EquipmentIsBrowsedWithinItsRecordsAndKeepsUnknownAttributes) {
    using enum EquipmentType;
    const int known = EquipmentManager::attributes.at(0).id, unknown = 99999;
    // The record of type None is not browsed, so the first stop is 20000 and the last 30000, but
    // it keeps its place in the file. One attribute is in the table and the other is not, to show
    // that both survive.
    kEquipmentFile.Write(
        EquipmentData{{{.id = 10000, .equipmentType = None},
                       {.id = 20000, .equipmentType = 武器},
                       {.id = 30000, .equipmentType = 衣服, .attributes = {unknown}, .buffids = {known}}}});
    OpenEquipment();
    const std::string record = page + "/Body/Form/Browse/Record";
    Browse(-2);
    EXPECT_EQ(TextAt(record), "20000");
    Browse(3);
    EXPECT_EQ(TextAt(record), "30000");
    EXPECT_TRUE(Shows("99999 (not in the attribute table)"));
    Save();
    EXPECT_THAT(kEquipmentFile.Read(&EquipmentData::data).data.at(2).attributes, ElementsAre(unknown, known));
}

TEST_F(TableEditors, RoomPointsAreEditedPlacedAndKeepUnknownMonsters) {
    kEnemyFile.Write(EnemyMsgs{{{.enemyID = 1000}}});
    kRoomFile.Write(Rooms{{{.points = {{.monsterID = 10000}}, .relife_def_exBoss = 9}, {.points = {{}}}}});
    OpenRooms();
    Enter("Fields/Unlock level/Value", "6");
    // A point drops a gem unless told otherwise, so one press turns that off.
    Press("Points/Row/Gem");
    Press("Points/Row/Place");
    // The floor is drawn at about nine pixels to the unit, so 90 and 45 from its middle come to
    // about 10 along x and 5 along z.
    Drive().Tap(Vec2(FindInInterface(page + "/Placing/Window/Body/Floor")->Position()) + Vec2(90, 45));
    Tap(page + "/Placing/Window/Close");
    TapInForm("Actions/Add");
    EXPECT_TRUE(Shows("数量：2"));
    Save();
    // Three steps from the first of two rooms stop at the second; unlike the enemies' browser,
    // this one adds no record at the end.
    Browse(3);
    Press("Points/Row/Remove");
    Save();

    const std::vector<RoomMessage> rooms = RoomTable();
    EXPECT_EQ(rooms.at(0).unlock_Level, 6);
    EXPECT_EQ(rooms[0].relife_def_exBoss, 9);
    ASSERT_EQ(rooms[0].points.size(), 2);
    EXPECT_EQ(rooms[0].points[0].monsterID, 10000);
    EXPECT_FALSE(rooms[0].points[0].dropGem);
    EXPECT_LT(Distance(rooms[0].points[0].spwanPosition, {9.995f, 0, 4.998f}), 0.01f);
    EXPECT_TRUE(rooms.at(1).points.empty());
}

TEST_F(TableEditors, MissingTablesAreBuiltFromTheOverworld) {
    std::vector<std::vector<Ref<Object>>> points;
    // Takes the spawn points out of the rooms and keeps them, so that for now there is nothing to
    // build a table from.
    for (const Ref<RoomModel>& room : MapManager::instance->rooms) points.push_back(std::exchange(room->enemyPos, {}));
    OpenEnemies();
    EXPECT_THAT(Status(), HasSubstr("nothing here yet to build /Enemies.txt"));
    EXPECT_FALSE(kEnemyFile.Exists());
    // With the points back in their rooms, the next opening can build the table.
    for (size_t i = 0; i < points.size(); ++i) MapManager::instance->rooms[i]->enemyPos = points[i];

    // Rooms refer to enemies by id, so their table cannot be built before that of the enemies.
    OpenRooms();
    EXPECT_THAT(Status(), HasSubstr("/Enemies.txt is missing"));
    OpenEnemies();
    const std::vector<EnemyMessage> enemies = Enemies();
    // Model names have to be unique in the table; a further enemy with the same model gets a
    // suffix such as _2.
    for (const EnemyMessage& enemy : enemies)
        EXPECT_EQ(std::ranges::count(enemies, enemy.modelName, &EnemyMessage::modelName), 1);
    EXPECT_TRUE(
        std::ranges::any_of(enemies, [](const EnemyMessage& enemy) { return enemy.modelName.ends_with("_2"); }));
    OpenRooms();
    ASSERT_EQ(RoomTable().size(), 33);
    EXPECT_EQ(RoomTable()[0].points.size(), 13);
    EXPECT_EQ(RoomTable()[0].points[0].monsterID, 1000);
}

TEST_F(TableEditors, AFieldThatIsNoNumberSavesNothing) {
    kEnemyFile.Write(EnemyMsgs{{{}}});
    kRoomFile.Write(Rooms{{{.points = {{}}}}});
    // Top level and Respawn get fractions, which are numbers but not whole ones, and are refused
    // just like the bare "-".
    struct Case {
        const char *button, *editor;
        TableFile file;
        std::string field;
        const char* text;
    };
    // The row's field first: the room's own fields are read before it.
    for (const auto& [button, editor, file, field, text] :
         {Case{"EditEquipment", "EquipmentEditor", kEquipmentFile, "Top level", "2.5"},
          Case{"EditRooms", "RoomEditor", kRoomFile, "Level", "-"},
          Case{"EditRooms", "RoomEditor", kRoomFile, "Respawn", "30.5"}}) {
        SCOPED_TRACE(field);
        Open(button, editor);
        // Read after the opening, which may itself have built the file.
        const std::string before = file.ReadText();
        Enter((field == "Level" ? "Points/Row/" : "Fields/") + field + "/Value", text);
        Save();
        EXPECT_THAT(Status(), HasSubstr("Not saved: " + field));
        EXPECT_EQ(file.ReadText(), before);
    }
}

TEST_F(TableEditors, BrokenFilesAreReportedAndLeftAlone) {
    const auto expectRefused = [&](const TableFile& file) {
        EXPECT_THAT(Status(), HasSubstr(file.name));
        // With a broken file the form is not offered, so there is nothing to save over it.
        EXPECT_FALSE(Shows("Save"));
        EXPECT_EQ(file.ReadText(), "[1,");
    };
    for (const TableFile& file : {kEnemyFile, kEquipmentFile, kRoomFile}) file.WriteText("[1,");
    OpenEnemies();
    expectRefused(kEnemyFile);
    OpenEquipment();
    expectRefused(kEquipmentFile);
    // The enemy table is made readable again, so that the room editor gets as far as its own
    // broken file.
    kEnemyFile.Write(EnemyMsgs{{{}}});
    OpenRooms();
    expectRefused(kRoomFile);
}

}  // namespace
}  // namespace talvor
