/*
 * Puts saved values through restarts, kills, failing writes and broken files. Values go in through
 * the static Prefs, while an Outsider runs SQL on the same save.db to read or upset it. A test
 * that replaces the file or hands it to another process closes Prefs first and opens it again
 * after.
 */
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "platform/save_file.h"
#include "platform/saved.h"
#include "tests/support/outsider.h"
#include "tests/support/saved_run.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using engine::Outsider;

struct Slots {
    std::vector<int> ids;
    FIELDS(ids);
};

using PrefsTest = engine::SavedRunTest;

TEST_F(PrefsTest, ValuesKeepTheirKindAcrossARestart) {
    Prefs::SetInt("erased with everything", 1);
    Prefs::Commit();
    Prefs::DeleteAll();
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetString("技能'; --", "007");
    Prefs::SetInt("erased", 1);
    Prefs::Commit();
    Prefs::DeleteKey("erased");
    Restart();

    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    EXPECT_EQ(Prefs::GetString("技能'; --"), "007");
    Outsider file(folder / "save.db");
    // Three kinds for three keys, in the key order float, int and the text key. Both erased keys
    // are gone, and 007 is still text.
    EXPECT_EQ(file.Run("SELECT group_concat(typeof(value)) FROM (SELECT value FROM prefs ORDER BY key)"),
              "real,integer,text");
    EXPECT_EQ(file.Run("PRAGMA journal_mode"), "wal");
}

TEST_F(PrefsTest, AKillLeavesTheSaveBetweenTwoFrames) {
    for (const auto playTime : {0ms, 3ms, 11ms, 29ms}) {
        // An SQLite connection must not be carried across fork, so the child opens its own.
        Prefs::Close();
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t game = fork();
        if (game == 0) {
            Prefs::Open(folder);
            for (int frame = 0;; ++frame) {
                // Each frame takes 5 coins and adds 1 to goods, with a pause between the two, and
                // commits once. A save taken in the pause would break the balance: 7 goods must go
                // with -35 coins.
                Prefs::SetInt("coins", Prefs::GetInt("coins") - 5);
                std::this_thread::sleep_for(50us);
                Prefs::SetInt("goods", Prefs::GetInt("goods") + 1);
                Prefs::Commit();
                if (frame == 0 && Prefs::Flush()) close(started[1]);
            }
        }
        // read returns 0 only when no write end is open, so the parent drops its own copy. The
        // child closes the other after its first flush, and from then on goods is above 0.
        close(started[1]);
        char none;
        ASSERT_EQ(read(started[0], &none, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(playTime);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Prefs::Open(folder);
        EXPECT_GT(Prefs::GetInt("goods"), 0);
        EXPECT_EQ(Prefs::GetInt("coins"), -5 * Prefs::GetInt("goods"));
    }
}

TEST_F(PrefsTest, AFailedWriteIsReportedAndTriedAgain) {
    Outsider other(folder / "save.db");
    other.Run("CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); END");
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 1);
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_TRUE(log.Has("could not be saved"));
    // RAISE(FAIL) by itself leaves earlier inserts of the transaction standing, so a count of 0
    // shows that the whole write was rolled back.
    EXPECT_EQ(other.Run("SELECT count(*) FROM prefs"), "0");

    Prefs::SetInt("a", 2);
    other.Run("PRAGMA busy_timeout = 1000; DROP TRIGGER full");
    // b is written now without being set again, and a with its newer value: 2 + 1 = 3.
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(other.Run("SELECT sum(value) FROM prefs"), "3");
}

TEST_F(PrefsTest, ASecondGameOnTheFolderIsRefused) {
    EXPECT_THROW(SaveFile second(folder), SaveError);
}

TEST_F(PrefsTest, AFileThatIsNoDatabaseIsMovedAsideAndNeverOverwritten) {
    for (const char* content : {"the first letter, which is no database", "the second letter, which is none either"}) {
        Prefs::Close();
        std::ofstream(folder / "save.db") << content;
        Prefs::Open(folder);
        Prefs::SetInt("a", 1);
        EXPECT_TRUE(Prefs::Flush());
    }
    // 38 and 39 bytes are the lengths of the two texts, so each file was kept under its own
    // number.
    EXPECT_EQ(fs::file_size(folder / "save.unreadable-1.db"), 38u);
    EXPECT_EQ(fs::file_size(folder / "save.unreadable-2.db"), 39u);
}

TEST_F(PrefsTest, DamagedValuesReadAsDefaultsAndTheSaveIsCopiedOnceBeforeOneIsReplaced) {
    // All but sound are unfit for what reads them: 1e12 is beyond an int, level breaks
    // NotNegative, and short is well-formed JSON that hasThree turns down.
    Outsider(folder / "save.db").Run(R"(INSERT INTO prefs VALUES ('coins', '12x'), ('list', '1,,2'), ('time', '-4'),
        ('word', 'seven'), ('huge', 1e12), ('blob', x'00'), ('level', -3), ('json', '{"ids":[1,'),
        ('short', '{"ids":[1]}'), ('sound', 9))");
    Restart();

    constexpr Saved<int64_t> coins{"coins", 5};
    constexpr Saved<int> level{"level", 1, NotNegative};
    const auto hasThree = [](const Slots& slots) { return slots.ids.size() == 3; };
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(level(), 1);
    EXPECT_TRUE(Saved<std::vector<int>>("list")().empty());
    EXPECT_EQ(Saved<engine::DateTime>("time")().ticks, 0);
    EXPECT_TRUE(Saved<bool>("word", true)());
    EXPECT_EQ(Saved<int>("huge", 2)(), 2);
    EXPECT_EQ(Saved<float>("blob", 3)(), 3);
    EXPECT_FALSE(LoadRecord<Slots>("json"));
    EXPECT_FALSE(LoadRecord<Slots>("short", hasThree));
    for (const std::string key : {"coins", "level", "list", "time", "word", "huge", "blob", "json", "short"})
        EXPECT_TRUE(log.Has(key + " is damaged")) << key;

    Saved<int>("sound").Add(1);
    Restart();
    EXPECT_EQ(Prefs::GetInt("sound"), 10);
    EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));

    // Replacing the damaged coins first copies the save, so 12x is kept there. Level is replaced
    // in the same run, after a flush, and makes no second copy.
    coins(6);
    Prefs::Flush();
    level(2);
    Restart();
    EXPECT_EQ(coins(), 6);
    EXPECT_EQ(Outsider(folder / "save.damaged-1.db").Run("SELECT value FROM prefs WHERE key = 'coins'"), "12x");
    EXPECT_FALSE(fs::exists(folder / "save.damaged-2.db"));
}

}  // namespace
}  // namespace platform
