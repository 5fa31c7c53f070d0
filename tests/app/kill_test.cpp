#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "engine/ui/inspection.h"
#include "items/screens/compose_items.h"
#include "items/store/equipment_manager.h"
#include "items/store/item_types.h"
#include "tests/support/game_test.h"
#include "tests/support/outsider.h"
#include "world/hub/npc_manager.h"

namespace talvor {
namespace {

using namespace std::chrono_literals;

constexpr int64_t kCoins = 2'000'000'000;

/// The game killed at random moments while it buys skills, upgrades and composes items and levels the hero. Each time
/// the save must open, and hold the state between two frames: every coin is either still there or counted as spent.
class KillTest : public GameTest {
protected:
    void SetUp() override {
        Prepare([] {
            SetInfo::GDRP(true);
            SetInfo::Coin_Free(kCoins);
            NPCManager::UnlockNpc(NPCType::Skill_All, true);
        });
    }

    /// What the killed program does until it is killed; it tells `started` once it plays.
    [[noreturn]] void Play(int started, unsigned seed) {
        std::mt19937 hand(seed);
        try {
            options.seed = seed;
            StartPlaying();
            for (int id : {item_id::kWeaponFragment, item_id::kClothesFragment}) Drive().Give(id, 100'000, 1);
            if (write(started, "!", 1) != 1) _exit(3);
            for (;;) {
                switch (hand() % 4) {
                    case 0: BuySkills(); break;
                    case 1: Upgrade(); break;
                    case 2: Compose(); break;
                    default: LevelUp(); break;
                }
                while (TopPanel() != "GamePanel") Back();
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n%s\n", error.what(), log.Text().c_str());
            _exit(2);
        }
    }

    void Press(std::string_view names) {
        try {
            Tap(Path(names));
        } catch (const UsageError&) {  // Not there, or not affordable: a player taps on.
        }
        Wait(0.1f);
    }
    void BuySkills() {
        Press("GamePanel/Button_Skill");
        for (int i = 0; i < 4; ++i) Press("SkillPanel/SkillItem/Offer/Buy");
    }
    /// Upgrades only the one piece of kind 20001: composing an upgraded piece rightly pays its upgrades back, and
    /// those coins would be counted neither as kept nor as spent.
    void Upgrade() {
        const auto upgraded = [] {
            return std::ranges::find(EquipmentManager::equipmentInBag, 20001,
                                     [](const auto& item) { return item->id; });
        };
        if (upgraded() == EquipmentManager::equipmentInBag.end()) Drive().Give(20001, 1, 1);
        Press("GamePanel/Button_Bag");  // The bag sorts itself as it opens.
        Press(fmt::format("EquPanel/Equipment/Cell{}", upgraded() - EquipmentManager::equipmentInBag.begin()));
        for (int i = 0; i < 3; ++i) Press("EquiMsgPanel/Upgrade");
    }
    void Compose() {
        for (int i = 0; i < 3; ++i) Drive().Give(30001, 1, 1);
        Press("GamePanel/Button_Bag");
        Press("EquPanel/Actions/Compose");
        std::vector<std::string> inputs;
        if (auto canvas = FindObject("Canvas"))
            for (const Ref<ComposeBagItem>& cell : canvas->GetAllInChildren<ComposeBagItem>())
                if (cell->GetEquiID() == 30001 && inputs.size() < 3) inputs.push_back(InterfacePath(cell->Owner()));
        for (const std::string& input : inputs) Press(input);
        Press("ComposePanel/Actions/Compose");
        Wait(1);
    }
    static void LevelUp() { GameManager::instance->AddExp(GameManager::instance->GetMaxExp(0)); }

    /// Kills the game that many times, each after a random moment of play.
    void KillAgainAndAgain(int kills) {
        std::mt19937 moments(20261229);
        for (int kill = 0; kill < kills; ++kill) {
            SCOPED_TRACE(fmt::format("kill {}", kill));
            int started[2];
            ASSERT_EQ(pipe(started), 0);
            std::fflush(nullptr);
            const pid_t game = fork();
            if (game == 0) {
                close(started[0]);
                Play(started[1], kill + 1);
            }
            close(started[1]);
            pollfd ready{started[0], POLLIN, 0};
            char signal = 0;
            const bool playing = poll(&ready, 1, 60'000) == 1 && read(started[0], &signal, 1) == 1;
            close(started[0]);
            if (playing) std::this_thread::sleep_for(std::chrono::microseconds(moments() % 1'500'000));
            Reap(game);
            ASSERT_TRUE(playing) << "the game did not start on the save";
            ExpectBetweenTwoFrames();
            if (HasFatalFailure()) return;
        }
        Start();
        Wait(3);
        EXPECT_EQ(SetInfo::Coin_Count() + SetInfo::Coin_Used_Today(), kCoins);
        // It did all of that.
        EXPECT_GT(SetInfo::GetSkillsLevel(Skilltype::攻击力), 0);
        EXPECT_GT(SetInfo::PlayerLevel(), 0);
        EXPECT_TRUE(SetInfo::Compose_4() || std::ranges::any_of(EquipmentManager::equipmentInBag,
                                                                [](const auto& item) { return item->id == 30002; }));
        EXPECT_TRUE(std::ranges::any_of(EquipmentManager::equipmentInBag,
                                        [](const auto& item) { return item->id == 20001 && item->level > 1; }));
    }

    static void Reap(pid_t game) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }

    void ExpectBetweenTwoFrames() {
        Outsider save(std::filesystem::path(options.saveDir) / "save.db");
        ASSERT_EQ(save.Run("PRAGMA integrity_check"), "ok");
        const auto number = [&](const char* key) {
            return std::stoll(save.Run(fmt::format("SELECT coalesce(max(value), 0) FROM prefs WHERE key = '{}'", key)));
        };
        EXPECT_EQ(
            number("Talvor_Coin_Count_Str") + number("Talvor_Coin_Paied_Str") + number("Talvor_Coin_Used_Today_Str"),
            kCoins);
    }
};

TEST_F(KillTest, TenKillsLeaveTheSaveBetweenTwoFrames) {
    KillAgainAndAgain(10);
}

using LongKillTest = KillTest;

TEST_F(LongKillTest, TwoHundredKillsLeaveTheSaveBetweenTwoFrames) {
    KillAgainAndAgain(200);
}

}  // namespace
}  // namespace talvor
