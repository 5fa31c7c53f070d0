#pragma once

#include <functional>
#include <memory>

#include "app/options.h"
#include "engine/scene/world.h"

namespace talvor {

/// One run of the game, from opening the save to quitting. It joins the game to the engine and the platform; whoever
/// owns it supplies input, pictures and the pace of the frames.
class Game {
public:
    /// Throws when the save cannot be opened or the scene cannot start.
    explicit Game(const Options& options);
    ~Game();

    void RunFrame(const std::function<void()>& draw = {});
    /// No frames run between these two.
    void Suspend();
    void Resume();
    /// Ends the run as a player would. False when a fault has happened during it or its save could not be written.
    bool Quit();

private:
    std::unique_ptr<engine::World> world_;
    bool suspended_ = false;
};

}  // namespace talvor
