#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/game.h"

namespace platform {
class Window;
}

namespace talvor {

/// The game without a window, on a virtual clock, worked by commands. `talvor-drive` feeds it lines of text, and
/// integration tests call it directly. A command that cannot be carried out throws `UsageError`.
class Driver {
public:
    struct Picture {
        int drawCalls = 0, triangles = 0;
    };

    explicit Driver(const Options& options);
    ~Driver();

    /// Runs one line and answers {"ok":true,...} or {"ok":false,"error":"..."}.
    engine::Node Execute(std::string_view line);

    void Wait(float seconds);
    void Tap(engine::Vec2 point);
    /// Fails when the object is hidden or covered.
    void Tap(std::string_view path);
    /// Presses, moves there, holds for the time and releases.
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    void Key(std::string_view name);
    void Type(std::string_view text);
    void Away(double seconds);
    /// Draws one picture, and writes it unless `file` is empty.
    Picture Shot(const std::string& file = {});
    engine::Node Interface() const;
    engine::Node State() const;
    /// Of the frames since the scene's first, without their drawing and with it (see engine::World).
    const engine::FrameRecord& SlowestFrames() const;

    // Staging, which a play-through never uses.
    void Push(std::string_view panel);
    void Place(engine::Vec3 position);
    void Give(int id, int count, int level);
    /// Switches off an object below the canvas, such as the HUD for a picture of the world alone.
    void Hide(std::string_view path);

    /// False after any fault or failed command.
    bool Quit();

private:
    engine::Node Dispatch(std::string_view line);
    void RunFrames(int64_t count);

    Options options_;
    std::unique_ptr<platform::Window> window_;  // Opened by the first picture.
    Game game_;
    bool failed_ = false;
};

}  // namespace talvor
