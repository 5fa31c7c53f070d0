#include <random>

#include "combat/hero/player_controller.h"
#include "combat/spawning/enemy_manager.h"
#include "core/panels/dialog_panel.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "engine/scene/input.h"
#include "items/store/equipment_manager.h"
#include "tests/support/game_test.h"
#include "world/hub/npc_manager.h"

namespace talvor {
namespace {

enum class Save { Empty, Middle, Late };

/// Someone who taps, drags, presses back and puts the phone away at random, from a save of each kind. Nothing may
/// fault, no balance may go below zero, and afterwards a player can always get back to steering the hero.
class AbuseTest : public GameTest, public testing::WithParamInterface<std::tuple<Save, int>> {
protected:
    /// What a save of the middle and of the late game holds.
    struct Progress {
        int level;
        int64_t coins, gems;
        bool flying;
        std::vector<NPCType> keepers;
        int items, bestQuality, itemLevel, rooms;
    };

    void Begin(Save save) {
        hand_.seed(20261229 + int(save));
        if (save == Save::Empty) return Start();
        static const Progress kMiddle{24, 250'000, 1'500, false, {NPCType::Random_Skill, NPCType::Box}, 12, 3, 8, 8};
        static const Progress kLate{
            90, 60'000'000, 120'000, true, {NPCType::Random_Skill, NPCType::Gift, NPCType::Box, NPCType::Compose},
            60, 6,          120,     33};
        const Progress& progress = save == Save::Middle ? kMiddle : kLate;
        Prepare([&] {
            SetInfo::GDRP(true);
            SetInfo::PlayerLevel(progress.level);
            SetInfo::Coin_Free(progress.coins);
            SetInfo::Gem_Free(progress.gems);
            SetInfo::CanFlying(progress.flying);
            NPCManager::UnlockNpc(NPCType::Skill_All, true);
            for (NPCType keeper : progress.keepers) NPCManager::UnlockNpc(keeper, true);
        });
        StartPlaying();
        Stock(progress.items, progress.bestQuality, progress.itemLevel);
        OpenRooms(progress.rooms);
        Restart();
    }

    /// Equipment of every family up to that quality and level, and some of each material.
    void Stock(int items, int bestQuality, int level) {
        for (int i = 0; i < items; ++i) {
            const int family = 20000 + 10000 * (i % 3) + 100 * (i / 3 % 3);
            Drive().Give(family + i % (bestQuality + 1), 1, 1 + i * level / items);
        }
        for (int material : {10002, 10003, 10004, 10005, 10100, 10101, 10102, 10103}) Drive().Give(material, 20, 1);
    }

    /// Pays the bridges of the first rooms of the table in full.
    static void OpenRooms(int count) {
        std::vector<RoomData>& rooms = EnemyManager::_instance->unlockMsg();
        for (int i = 0; i < std::min<int>(count, rooms.size()); ++i)
            SetInfo::AddRoomCoin(i, std::max(rooms[i].need - rooms[i].curry, 0));
    }

    /// One thing a careless hand does, and a little time.
    void Fumble() {
        const Vec2 screen = Screen::Size();
        const auto anywhere = [&] { return Vec2(Uniform(0, screen.x), Uniform(0, screen.y)); };
        const float roll = Uniform(0, 1);
        if (TopPanel() == "GamePanel" && Uniform(0, 1) < 0.4f) {
            const Vec2 thumb{360, 300};
            const float angle = Uniform(0, 6.2832f);
            Drive().Drag(thumb, thumb + Vec2(std::cos(angle), std::sin(angle)) * 120.0f, Uniform(1, 6));
        } else if (roll < 0.45f) {
            Drive().Tap(anywhere());
        } else if (roll < 0.65f) {
            const Vec2 from(Uniform(80, screen.x - 80), Uniform(80, screen.y * 0.45f));
            const Vec2 to = glm::clamp(from + Vec2(Uniform(-200, 200), Uniform(-200, 200)), Vec2(0), screen - 1.0f);
            Drive().Drag(from, to, Uniform(0.1f, 2.5f));
        } else if (roll < 0.75f) {
            Back();
        } else if (roll < 0.78f) {
            Drive().Away(Uniform(0, 1) < 0.5f ? Uniform(2, 600) : Uniform(3600, 30 * 3600));
        } else {
            Wait(Uniform(0.2f, 3));
        }
    }

    void ExpectNothingBelowZero() {
        for (int64_t balance : {SetInfo::Coin_Free(), SetInfo::Coin_Paied(), SetInfo::Gem_Free(), SetInfo::Gem_Paied()})
            ASSERT_GE(balance, 0);
        for (int material : {10002, 10003, 10004, 10005, 10100, 10101, 10102, 10103})
            ASSERT_GE(EquipmentManager::GetMatSize(material), 0) << material;
    }

    std::string Status() { return Drive().State().At("status").text; }
    std::string Scene() { return Drive().State().At("scene").text; }
    bool Steering() {
        return Scene() == "Editor_0" && Status() == "playing" && TopPanel() == "GamePanel" && !DialogPanel::IsOpen();
    }

    /// What a player does to get the hero back: back, a tap in the middle for a dialogue, and patience.
    bool Recover() {
        for (int tries = 0; tries < 240 && !Steering(); ++tries) {
            if (tries % 4 == 3)
                Drive().Tap(Screen::Size() / 2.0f);
            else
                Back();
            Wait(0.75f);
        }
        return Steering();
    }

    /// Holds the stick one way after another until the hero has moved.
    bool HeroWalks() {
        const Vec2 thumb{360, 300};
        for (Vec2 way : {Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1)}) {
            const Vec3 before = PlayerController::_instance->Position();
            Drive().Drag(thumb, thumb + way * 120.0f, 1);
            if (Distance(PlayerController::_instance->Position(), before) > 1) return true;
        }
        return false;
    }

    void Abuse(Save save, float minutes) {
        Begin(save);
        for (const double end = Clock::PreciseRealTime() + minutes * 60; Clock::PreciseRealTime() < end;) {
            Fumble();
            ASSERT_EQ(FaultCount(), 0) << log.Text();
            ExpectNothingBelowZero();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(Recover()) << "stuck in " << Scene() << " " << Status() << " under " << TopPanel();
        EXPECT_TRUE(HeroWalks());
    }

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(hand_); }

private:
    std::mt19937 hand_;
};

TEST_P(AbuseTest, LeavesTheGameSound) {
    Abuse(std::get<Save>(GetParam()), float(std::get<int>(GetParam())));
}

constexpr Save kSaves[] = {Save::Empty, Save::Middle, Save::Late};
const auto kNamed = [](const auto& run) {
    return fmt::format("{}{}Minutes", std::array{"Empty", "Middle", "Late"}[int(std::get<Save>(run.param))],
                       std::get<int>(run.param));
};

INSTANTIATE_TEST_SUITE_P(Short, AbuseTest, testing::Combine(testing::ValuesIn(kSaves), testing::Values(10)), kNamed);
/// An hour each, which ./check --long runs under the sanitizers.
INSTANTIATE_TEST_SUITE_P(Long, AbuseTest, testing::Combine(testing::ValuesIn(kSaves), testing::Values(60)), kNamed);

}  // namespace
}  // namespace talvor
