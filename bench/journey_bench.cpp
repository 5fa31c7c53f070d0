#include <benchmark/benchmark.h>

#include "app/driver.h"
#include "bench/best_gear.h"
#include "combat/enemy/enemy.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_message.h"
#include "combat/spawning/enemy_manager.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "engine/ui/inspection.h"
#include "items/store/equipment_manager.h"
#include "tests/support/stick.h"
#include "tools/gm_level_panel.h"
#include "world/hub/npc_manager.h"
#include "world/map/door.h"
#include "world/map/map_manager.h"
#include "world/map/room_model.h"

namespace talvor {
namespace {

constexpr double kMostSecondsAFrame = 8e-3;

constexpr float kLoadingSeconds = 8;          // The loading bar, the world's start and the rooms' building.
constexpr int kRoad[] = {1, 2, 17, 7, 3, 8};  // The first rooms of the road beyond home, as they are met.
constexpr int64_t kCoins = 100'000;           // Enough for every bridge on the way.
constexpr Vec2 kMiddle{360, 700};
constexpr char kNotNow[] = "Review/Prompt/Window/Body/Later";
constexpr float kStride = 0.25f;  // Seconds of one turn: a drag or a wait.
constexpr float kNear = 1, kInRoom = 21, kOnBridge = 5;
constexpr float kMostSecondsToWalk = 40, kMostSecondsToFight = 60, kMostSecondsToPay = 20;

/// A player with the stick, who answers whatever stands over the play as a player would.
class Walker {
public:
    explicit Walker(Driver& driver) : driver_(driver) {}

    Vec3 Hero() const { return PlayerController::_instance->Position(); }

    /// One stride towards the point, unless something stands over the play.
    void Steer(Vec3 point) {
        if (Dismiss()) return driver_.Wait(kStride);
        StickTowards(driver_, point, kStride);
    }

    /// Closes a panel, declines the rating prompt, or taps on through a skill's unlocking or a story.
    bool Dismiss() {
        if (UIManager::Instance().Panels().size() > 1) return driver_.Key("back"), true;
        try {
            return driver_.Tap(kNotNow), true;
        } catch (const UsageError&) {
        }
        if (!GameManager::instance->IsPlaying()) return driver_.Tap(kMiddle), true;
        return false;
    }

    bool WalkTo(Vec3 point) {
        for (float t = 0; t < kMostSecondsToWalk; t += kStride) {
            if (Flat(point, Hero()) < kNear) return true;
            Steer(point);
        }
        return false;
    }

    /// Stands on the bridge until it has taken its price, if it has one.
    bool Pay(const Door& bridge, int room) {
        const auto& prices = EnemyManager::_instance->unlockMsg();
        const auto price = std::ranges::find(prices, room, &RoomData::id);
        for (float t = 0; t < kMostSecondsToPay; t += kStride) {
            if (price == prices.end() || price->isunlocked()) return true;
            Steer(bridge.Position());
        }
        return false;
    }

    /// The nearest enemy left standing in the room; empty when there is none.
    Ref<Object> NearestFoe(const RoomModel& room) const {
        Ref<Object> nearest;
        for (Object* body : AllWithTag("Enemy")) {
            const Ref<Enemy> foe = body->Get<Enemy>();
            if (!foe || foe->isDie || Flat(body->Position(), room.Position()) > kInRoom) continue;
            if (!nearest || Flat(body->Position(), Hero()) < Flat(nearest->Position(), Hero())) nearest = body;
        }
        return nearest;
    }

    /// One stride towards the enemy, or one of standing while the blades strike it.
    void Fight(const Object& foe) {
        if (Flat(foe.Position(), Hero()) > PlayerMessage::Attack_Distance() * 0.8f)
            Steer(foe.Position());
        else if (!Dismiss())
            driver_.Wait(kStride);
    }

    /// Goes after the room's enemies, one at a time, until none is left standing in it.
    bool Clear(const RoomModel& room) {
        for (float t = 0; t < kMostSecondsToFight; t += kStride) {
            const Ref<Object> foe = NearestFoe(room);
            if (!foe) return true;
            Fight(*foe);
        }
        return false;
    }

    /// Taps the spot that a tutorial points at, when one shows.
    bool FollowGuide() {
        std::string spot;
        for (const InterfaceItem& item : ListInterface())
            if (item.tappable && !item.covered && item.path.find("Guide") != std::string::npos) spot = item.path;
        if (spot.empty()) return false;
        driver_.Tap(spot);
        driver_.Wait(kStride);
        return true;
    }

private:
    Driver& driver_;
};

/// Gives the slowest frame's figures, and fails the run where it `stopped` short or where that frame is over its limit.
void Judge(benchmark::State& state, const FrameRecord& slowest, const std::string& stopped) {
    state.counters["slowest_ms"] = slowest.workProcessor.seconds * 1e3;
    state.counters["slowest_frame"] = double(slowest.workProcessor.number);
    state.counters["slowest_real_ms"] = slowest.work.seconds * 1e3;
    if (!stopped.empty())
        state.SkipWithError(stopped.c_str());
    else if (slowest.workProcessor.seconds > kMostSecondsAFrame)
        state.SkipWithError(
            fmt::format("frame {} takes {:.1f} ms", slowest.workProcessor.number, slowest.workProcessor.seconds * 1e3)
                .c_str());
}

/// The longest frame of a walk and a fight through the first rooms of the road, without drawing, after the game has
/// loaded: to each bridge, where the hero pays, on to the middle of the room beyond, and through its enemies. He wears
/// the best light blade and two pets, and nothing can kill him. One picture in each room gives the frames with drawing.
void Journey(benchmark::State& state) {
    const LogSink log = RedirectLog([](LogLevel, std::string_view) {});
    for (auto run : state) {
        Driver driver{Options()};
        SetInfo::GDRP(true);
        NPCManager::UnlockNpc(NPCType::Skill_All, true);
        driver.Wait(kLoadingSeconds);
        const FrameRecord loading = driver.SlowestFrames();

        Walker walker(driver);
        GMLevelPanel::invincible = true;
        SetInfo::Coin_Free(kCoins);
        EquipmentManager::equipmentInBag.clear();
        WearBestGear();
        driver.Wait(1);
        World::Current().ForgetSlowestFrames();

        int reached = 0;
        for (int id : kRoad) {
            const RoomModel& room = *MapManager::instance->rooms.at(id);
            const Door& bridge = *room.doors.front();  // The one into it.
            const Object& way = bridge.Owner();        // Which runs along z, into the room.
            if (!walker.WalkTo(way.ToWorld({0, 0, -kOnBridge})) || !walker.Pay(bridge, id) ||
                !walker.WalkTo(way.ToWorld({0, 0, kOnBridge})) || !walker.WalkTo(room.Position()) ||
                !walker.Clear(room))
                break;
            driver.Shot();
            ++reached;
        }
        const FrameRecord& slowest = driver.SlowestFrames();
        state.counters["rooms"] = reached;
        state.counters["frames"] = double(Clock::Frame());
        state.counters["loading_ms"] = loading.workProcessor.seconds * 1e3;
        state.counters["drawn_ms"] = slowest.drawn.seconds * 1e3;
        Judge(state, slowest,
              reached < int(std::size(kRoad)) ? fmt::format("the hero stopped on the way to room {}", kRoad[reached])
                                              : "");
    }
    RedirectLog(log);
}
BENCHMARK(Journey)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The longest frame of a new player's first minute after the loading bar, without drawing: the opening's enemies at
/// home and its guides, then the walk north into room 1, where the overworld opens with the keepers of five regions.
void FirstWalk(benchmark::State& state) {
    const LogSink log = RedirectLog([](LogLevel, std::string_view) {});
    for (auto run : state) {
        Driver driver{Options()};
        SetInfo::GDRP(true);
        driver.Wait(kLoadingSeconds);
        World::Current().ForgetSlowestFrames();

        Walker walker(driver);
        GMLevelPanel::invincible = true;
        const RoomModel &home = *MapManager::instance->rooms.at(0), &first = *MapManager::instance->rooms.at(1);
        for (float t = 0; t < kMostSecondsToFight && !MapManager::instance->Enabled(); t += kStride) {
            if (walker.FollowGuide()) continue;
            if (const Ref<Object> foe = walker.NearestFoe(home))
                walker.Fight(*foe);
            else
                walker.Steer(first.Position());
        }
        const bool opened = MapManager::instance->Enabled();
        driver.Wait(1);  // The rooms and bridges near him are switched on in the next culling step.
        const FrameRecord& slowest = driver.SlowestFrames();
        state.counters["seconds"] = Clock::Time();
        Judge(state, slowest, opened ? "" : "the first run did not end at the bridge into room 1");
    }
    RedirectLog(log);
}
BENCHMARK(FirstWalk)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvor
