/*
 * Plays the game in a window at the pace of the real clock. The loop runs the world in fixed steps
 * of kFrame: `due` is the time up to which steps have been run, late steps are made up without
 * drawing, and one drawn step and a sleep follow. A hidden window suspends the game. The exit code
 * is 1 after a fault or failed save and 2 after an exception.
 */
#include <fmt/core.h>

#include <chrono>
#include <random>
#include <thread>

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "platform/window.h"
#include "platform/window_events.h"

namespace talvor {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr Stopwatch::duration kFrame =
    std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::Clock::kFramesPerSecond;
/// Beyond this many frames to a picture the game slows down rather than leaping ahead.
constexpr int kMostFramesPerPicture = 8;

bool Play(Options options) {
    platform::Window window({"Talvor", options.width, options.height, false, !options.sizeGiven});
    platform::WindowEvents events(window);
    engine::AudioDevice audio;
    // The window may not have the size that was asked for, so the game is fitted to the real one.
    options.width = int(window.Size().x);
    options.height = int(window.Size().y);
    options.seed = std::random_device()();
    options.now = engine::DateTime::FromSystem();
    if (options.saveDir.empty()) options.saveDir = platform::UserDataFolder(options.gm ? "talvor-gm" : "talvor");
    Game game(options);

    Stopwatch::time_point due = Stopwatch::now();
    while (events.Poll()) {
        engine::Clock::Now(engine::DateTime::FromSystem());
        if (events.Hidden()) {
            game.Suspend();
            std::this_thread::sleep_for(kFrame * 6);
            // Hidden time is dropped here; otherwise the first visible pass would try to catch up
            // on it.
            due = Stopwatch::now();
            continue;
        }
        game.Resume();
        // Leaves at most 7 whole frames of delay at this point. Those run undrawn, and with the
        // drawn one they make the 8 allowed to a picture.
        due = std::max(due, Stopwatch::now() - kFrame * (kMostFramesPerPicture - 1));
        for (auto late = (Stopwatch::now() - due) / kFrame; late > 0; --late, due += kFrame) game.RunFrame();
        game.RunFrame([&] { window.Draw(); });
        std::this_thread::sleep_until(due += kFrame);
    }
    return game.Quit();
}

}  // namespace
}  // namespace talvor

int main(int argc, char** argv) {
    using namespace talvor;
    try {
        std::optional<Options> options = Options::Parse(Options::Program::Game, {argv + 1, argv + argc});
        return !options || Play(*options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "talvor: {}\n", error.what());
        return 2;
    }
}
