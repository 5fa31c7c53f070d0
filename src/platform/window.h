#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/render/graphics.h"

struct SDL_Window;

namespace platform {

/// There is no display, or it offers no OpenGL ES 3. The message is meant for the player.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's window with its OpenGL ES 3.0 context and the Graphics that draws into it. The canvas keeps its shape
/// inside the window, between black bars. Only one window exists at a time; its events come through SDL's queue.
class Window {
public:
    struct Options {
        std::string title;
        int width = 720;
        int height = 1280;
        bool offscreen = false;   ///< Needs no display and shows nothing.
        bool fitDisplay = false;  ///< Shrinks, keeping its shape, when the desktop is too small for it.
    };

    /// Throws WindowError.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the units of mouse events.
    engine::Vec2 Size() const;
    /// From a mouse position (origin top left) to canvas units; outside the canvas on the bars.
    engine::Vec2 ToCanvas(engine::Vec2 windowPoint) const;

    /// Draws one picture at the window's true resolution and shows it. It never waits for the display.
    engine::DrawCounts Draw();
    engine::Bitmap LastPicture() { return graphics_->LastPicture(); }

private:
    void Open(const Options& options);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_;
    std::unique_ptr<engine::Graphics> graphics_;
};

/// The largest centred area of the canvas's shape within a window.
engine::PixelRect Letterbox(engine::Vec2 window, engine::Vec2 canvas);

}  // namespace platform
