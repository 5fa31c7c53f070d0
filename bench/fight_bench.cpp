/*
 * Plays a crowded room through the game's driver and limits what a frame costs in processor time
 * and what a picture costs in draw calls and triangles. The setup arms the hero, moves him into
 * the room and provokes its enemies. The timed loop runs frames without drawing, and pictures are
 * taken only after the clock has been read.
 */
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/driver.h"
#include "bench/best_gear.h"
#include "combat/enemy/enemy.h"
#include "combat/hero/player_controller.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "items/store/equipment_manager.h"
#include "tools/gm_level_panel.h"
#include "world/hub/npc_manager.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

constexpr double kMostSecondsAFrame = 0.25e-3;
constexpr int kMostDrawCalls = 100, kMostTriangles = 30'000;

constexpr int kLotusRing = 40405;  // Makes the blades' ring eight.

/// One frame of the real game, without drawing, while all the enemies of a crowded room attack a hero whom nothing can
/// kill, and his two pets fight back.
void Fight(benchmark::State& state) {
    const LogSink log = RedirectLog([](LogLevel, std::string_view) {});
    Driver driver{Options()};
    SetInfo::GDRP(true);
    NPCManager::UnlockNpc(NPCType::Skill_All, true);
    driver.Wait(8);
    while (UIManager::Instance().Panels().size() > 1) UIManager::Instance().PopPanel();

    GMLevelPanel::invincible = true;
    GMLevelPanel::lifeAdd = 1e6f;
    // Emptied so that each item added next is the one at index 0, which EquipItem is given here
    // and in WearBestGear.
    EquipmentManager::equipmentInBag.clear();
    EquipmentManager::AddItem(kLotusRing, 1, 1);
    EquipmentManager::EquipItem(0, slot::kLeftRing);
    WearBestGear();
    driver.Place(MapManager::instance->rooms.at(state.range(0))->Position());
    driver.Wait(4);
    // Walks a copy, so the loop stays valid even if a hit changes the set of tagged objects.
    for (Object* enemy : std::vector(AllWithTag("Enemy"))) enemy->Get<ITakeDamage>()->TakeDamage(1, false);
    driver.Wait(10);
    if (!GameManager::instance->IsPlaying() || !PlayerController::_instance->Attacking)
        state.SkipWithError("the hero is not fighting");

    const std::clock_t start = std::clock();  // Processor time, to which other programs add little.
    for (auto frame : state) driver.Wait(Clock::kFrameSeconds);
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;

    Driver::Picture most;
    for (int i = 0; i < 20; ++i) {
        driver.Wait(0.25f);
        const Driver::Picture picture = driver.Shot();
        // The two maxima are kept apart, so they may come from different pictures.
        most = {std::max(most.drawCalls, picture.drawCalls), std::max(most.triangles, picture.triangles)};
    }
    state.counters["enemies"] = double(AllWithTag("Enemy").size());
    state.counters["draw_calls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
    // The limit holds for the average: 3,600 frames may take 0.9 s together, so a single slow
    // frame can pass.
    if (seconds > kMostSecondsAFrame * double(state.iterations())) state.SkipWithError("a frame takes over 0.25 ms");
    if (most.drawCalls > kMostDrawCalls || most.triangles > kMostTriangles)
        state.SkipWithError(
            fmt::format("a picture takes {} draw calls and {} triangles", most.drawCalls, most.triangles).c_str());
    RedirectLog(log);
}
BENCHMARK(Fight)->ArgName("room")->Arg(12)->Arg(13)->Arg(19)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvor
