/*
 * Starts the game on damaged saves, a full disk or a shifted clock, and checks what survives.
 * SetUp plays briefly and quits, copies the save to `pristine_`, keeps its values in `original_`
 * and collects in `restless_` the keys that change without any damage. Each test puts the copy
 * back with Reload before it does harm, and reads the database again once the game has quit.
 */
#include <sys/resource.h>

#include <csignal>
#include <map>
#include <set>

#include "core/save/set_info.h"
#include "items/store/equipment_manager.h"
#include "items/store/item_types.h"
#include "tests/support/game_test.h"
#include "tests/support/outsider.h"
#include "world/hub/npc_manager.h"

namespace talvor {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

/// What can be wrong with one saved value.
constexpr const char* kDamages[] = {"'x☃ 12,{[\"'' ; --'", "x'00ff'", "1e308", "-9223372036854775808",
                                    "9223372036854775807", "-1"};

/// A save from the middle of the game, spoiled in one place at a time: the game starts on it, says what it could not
/// read, and keeps everything else.
class DamagedSaveTest : public GameTest {
protected:
    void SetUp() override {
        Prepare([] {
            SetInfo::GDRP(true);
            SetInfo::PlayerLevel(18);
            SetInfo::Experience(40);
            SetInfo::Coin_Free(123'456);
            SetInfo::Gem_Free(789);
            NPCManager::UnlockNpc(NPCType::Skill_All, true);
            NPCManager::UnlockNpc(NPCType::Box, true);
        });
        StartPlaying();
        for (int id : {20103, 30202, 40304, 50001}) Drive().Give(id, 1, 12);
        Drive().Give(10002, 40, 1);
        EquipmentManager::EquipItem(0, slot::kWeapon);
        Wait(2);
        Quit();
        // Lies beside the save folder and not in it, so Reload can delete that folder whole.
        pristine_ = SaveFolder() + ".pristine";
        fs::copy(SaveFolder(), pristine_, fs::copy_options::recursive);
        original_ = Read();
        // What an unharmed start changes by itself, on the same day or the next, such as the play time and the daily
        // counters, is not compared.
        const DateTime today = options.now;
        // Two starts from the same copy, one today and one a day later, catch both what each start
        // changes and what a new day changes.
        for (double later : {0.0, 86'400.0}) {
            Reload();
            options.now = today.AddSeconds(later);
            CheckStart();
            for (const auto& [key, value] : Read())
                if (original_[key] != value) restless_.insert(key);
        }
        options.now = today;
    }
    void TearDown() override { fs::remove_all(pristine_); }

    std::string SaveFolder() const { return options.saveDir; }
    fs::path SaveFile() const { return fs::path(SaveFolder()) / "save.db"; }
    Values Read() const {
        Outsider save(SaveFile());
        Values values;
        // `quote` gives an SQL literal, which keeps the types apart: the text 12 reads as '12' in
        // quotes, the number as a bare 12.
        for (const std::string& key : save.Rows("SELECT key FROM prefs"))
            values[key] = save.Run("SELECT quote(value) FROM prefs WHERE key = " + Quoted(key));
        return values;
    }
    static std::string Quoted(const std::string& text) {
        std::string quoted = "'";
        // Doubles single quotes as SQL wants them: it's becomes 'it''s'.
        for (char c : text) quoted += c == '\'' ? "''" : std::string(1, c);
        return quoted + "'";
    }
    /// Back to the save as it was before the first damage.
    void Reload() {
        // Emptied first, so that no journal or other file of the last run stays beside the
        // restored database.
        fs::remove_all(SaveFolder());
        fs::copy(pristine_, SaveFolder(), fs::copy_options::recursive);
    }
    /// Starts, looks at the hub for a moment, and quits; a fault fails the test.
    void CheckStart() {
        Start();
        Wait(0.1f);
        EXPECT_TRUE(WaitUntil([] { return !FindObject("Canvas/Loading"); }, 8)) << log.Text();
        Wait(3);
        Quit();
    }

    void Spoil(const std::string& key, const std::string& damage) {
        SCOPED_TRACE(key + " = " + damage);
        Reload();
        // `damage` is already an SQL literal and goes in as it stands; only the key needs quoting.
        Outsider(SaveFile()).Run("UPDATE prefs SET value = " + damage + " WHERE key = " + Quoted(key));
        // Read back, because the database may spell the value differently: x'00ff' returns as
        // X'00FF'.
        const std::string spoilt = Read()[key];
        const size_t logged = log.Size();
        CheckStart();
        Values now = Read();
        for (const auto& [other, value] : original_)
            if (other != key && !restless_.contains(other)) {
                EXPECT_EQ(now[other], value) << other;
            }
        // A value that the game could not read and has replaced was reported first.
        if (!restless_.contains(key) && now[key] != spoilt && now[key] != original_[key]) {
            // A value that still holds the damage, or is back at the original, needs no report.
            // The search starts at `logged`, so messages of earlier starts do not count.
            EXPECT_NE(log.Text().find(key, logged), std::string::npos) << now[key];
        }
    }

    void SpoilEach(bool everyDamage) {
        int turn = 0;
        for (const auto& [key, value] : original_) {
            // With one damage per key the six take turns: key 0 gets the first, key 5 the last,
            // key 6 the first again.
            for (size_t damage = 0; damage < std::size(kDamages); ++damage)
                if (everyDamage || damage == turn % std::size(kDamages)) Spoil(key, kDamages[damage]);
            ++turn;
            // Stops at the first key that fails, after its damages have all been tried.
            if (HasFailure()) return;
        }
    }

    Values original_;
    std::set<std::string> restless_;
    std::string pristine_;
};

TEST_F(DamagedSaveTest, EachKeyInTurnSpoiltOneWay) {
    SpoilEach(false);
}

using LongDamagedSaveTest = DamagedSaveTest;

TEST_F(LongDamagedSaveTest, EachKeyInTurnSpoiltEveryWay) {
    SpoilEach(true);
}

TEST_F(DamagedSaveTest, ATruncatedFileIsSetAsideAndTheGameStartsAfresh) {
    Reload();
    fs::resize_file(SaveFile(), fs::file_size(SaveFile()) / 2);
    // A write-ahead log left here could give SQLite back pages that the cut removed.
    for (const char* wal : {"save.db-wal", "save.db-shm"}) fs::remove(fs::path(SaveFolder()) / wal);
    Start();
    // A fresh save lacks the GDRP value that SetUp stored, so the start may stop at that object
    // instead of reaching the hub.
    EXPECT_TRUE(WaitUntil([] { return !FindObject("Canvas/Loading") || FindObject("GDRP(Clone)"); }, 8));
    Wait(2);
    Quit();
    EXPECT_TRUE(log.Has("save")) << log.Text();
    EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(SaveFolder()), [](const fs::directory_entry& file) {
        return file.path().filename().string().starts_with("save.unreadable");
    }));
}

/// No file of the process may grow while it lives.
class FullDisk {
public:
    // Ignoring the signal makes a write beyond the limit fail with an error; by default it would
    // end the process.
    FullDisk() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops to 0. The hard one stays, since an ordinary process could not
        // raise it again.
        const rlimit full{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes back before the signal handler, so no write in between can kill the
        // process.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit limit_{};
    decltype(SIG_IGN) signal_;
};

TEST_F(DamagedSaveTest, OnAFullDiskTheGameStartsFromWhatWasSavedAndSavesOnceThereIsRoom) {
    Reload();
    {
        // Its destructor lifts the limit at the block's end while the game still runs, so the wait
        // after it lets the game save the changed coins.
        const FullDisk full;
        Start();
        Wait(4);
        EXPECT_EQ(SetInfo::Coin_Free(), 123'456);
        SetInfo::Coin_Free(1);
        Wait(2);
    }
    Wait(2);
    Quit();
    EXPECT_TRUE(log.Has("saves once it can write")) << log.Text();
    EXPECT_TRUE(log.Has("could not be saved")) << log.Text();
    EXPECT_EQ(Read()["Talvor_Coin_Count_Str"], "'1'");
    EXPECT_EQ(Read()["Talvor_PlayerLevel"], original_["Talvor_PlayerLevel"]);
}

TEST_F(DamagedSaveTest, TheClockMovedAYearEitherWay) {
    // Kept because the loop overwrites `options.now`; both shifts count from the same day.
    const DateTime now = options.now;
    for (double days : {365.0, -365.0}) {
        SCOPED_TRACE(days);
        Reload();
        options.now = now.AddSeconds(days * 86'400);
        CheckStart();
        Values after = Read();
        for (const char* kept : {"Talvor_PlayerLevel", "Talvor_Bag_Equipment_str", "Talvor_Equipment"})
            EXPECT_EQ(after[kept], original_[kept]) << kept;
    }
}

}  // namespace
}  // namespace talvor
