/*
 * Carries one World from loading its scene to its end and keeps the saved preferences in step:
 * committed after a frame, flushed on suspending and closed on quitting. The fault count decides
 * whether the start succeeded and is part of what Quit reports.
 */
#include "app/game.h"

#include "core/run/game_manager.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/input.h"
#include "platform/prefs.h"
#include "platform/services/services.h"

namespace talvor {

using platform::Prefs;

Game::Game(const Options& options) {
    Screen::Fit(options.width, options.height);
    world_ = std::make_unique<World>(options.seed, options.now);
    if (!options.saveDir.empty()) Prefs::Open(options.saveDir);
    world_->OnFault.Add(
        [&crashes = platform::services::CrashReporter()](const std::string& line) { crashes.Report(line); });
    DebugDraw::Enabled(options.gizmos);
    // Added before LoadScene so that it is in place when the scene is bound. The |= can switch
    // isGM on but never off.
    world_->OnSceneBound.Add([gm = options.gm](Object& root) {
        if (Ref<GameManager> manager = root.GetInChildren<GameManager>(true)) manager->isGM |= gm;
    });
    world_->LoadScene(options.scene);
    if (FaultCount() > 0) {
        // What a half-started game has written is not committed.
        world_.reset();
        Prefs::Abandon();
        throw Fault("the game could not start");
    }
}

Game::~Game() {
    // Quit leaves world_ null, so a run that was ended explicitly is not ended again.
    if (world_) Quit();
}

void Game::RunFrame(const std::function<void()>& draw) {
    world_->RunFrame(draw ? [&] {
        if (DebugDraw::Enabled()) world_->DrawGizmos();
        draw();
    } : std::function<void()>());
    Prefs::Commit();
}

void Game::Suspend() {
    // Callers may repeat this every pass of their loop; only the first call after a resume acts.
    if (std::exchange(suspended_, true)) return;
    world_->Focus(false);
    Prefs::Flush();
}

void Game::Resume() {
    if (std::exchange(suspended_, false)) world_->Focus(true);
}

bool Game::Quit() {
    world_->Quit();
    world_->DestroyAll();
    // Counted after DestroyAll, so faults during the teardown matter too. Close has its own
    // statement because it must run even after a fault.
    bool sound = FaultCount() == 0;
    bool saved = Prefs::Close();
    world_.reset();
    return sound && saved;
}

}  // namespace talvor
