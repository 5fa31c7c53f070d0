/*
 * Starts SDL video, opens a window with an OpenGL ES context and fits the game's canvas into
 * whatever size the window has. The constructor and the destructor share Close(), so a
 * half-finished Open() is undone like a complete one. Letterbox() serves drawing in pixels and
 * pointers in window units, so that a press lands where the picture shows it.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/scene/input.h"

namespace platform {
namespace {

using engine::PixelRect;
using engine::Vec2;

// The share of the desktop that a fitted window may take, leaving room for its frame.
constexpr float kDesktopShare = 0.94f;

int Rounded(float value) {
    return static_cast<int>(std::lround(value));
}

// SDL falls back on drivers that show nothing when it finds no display.
bool DriverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment is a deliberate choice and is accepted, even one that
    // shows nothing.
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    return !chosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

Vec2 FitToDesktop(Vec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    // Each part of room tells how many times the size fits along that axis, and the 1 below
    // forbids growing. For 720 x 1280 on a usable 1920 x 1040, the height gives 1040 * 0.94 / 1280
    // = 0.764, so the window becomes about 550 x 978.
    const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare / size;
    return size * std::min({room.x, room.y, 1.0f});
}

}  // namespace

PixelRect Letterbox(Vec2 window, Vec2 canvas) {
    // The tighter axis sets the scale. A 720 x 1280 canvas in a 1440 x 1280 window gets min(2, 1)
    // = 1 and so a bar of 360 on either side. Sides are at least 1 because ToCanvas() divides by
    // them.
    const Vec2 size = canvas * std::min(window.x / canvas.x, window.y / canvas.y);
    const int width = std::max(Rounded(size.x), 1);
    const int height = std::max(Rounded(size.y), 1);
    return {(Rounded(window.x) - width) / 2, (Rounded(window.y) - height) / 2, width, height};
}

Window::Window(const Options& options) : offscreen_(options.offscreen) {
    // The override priority is needed to win over an SDL_VIDEODRIVER from the environment. The
    // hint is reset once the driver has started, so that it does not bind a later start.
    if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without a window to close, an interrupt must end the program in the ordinary way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen_ ? "1" : "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (offscreen_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw WindowError(std::string("There is no display to open a window on: ") + SDL_GetError());
    try {
        Open(options);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so whatever Open()
        // had made is released here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const Options& options) {
    if (!offscreen_ && DriverShowsNothing()) {
        throw WindowError("There is no display to open a window on: start the game from a desktop, or set DISPLAY.");
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Graphics brings its own

    Vec2 size(options.width, options.height);
    if (options.fitDisplay && !offscreen_) size = FitToDesktop(size);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Rounded(size.x),
                               Rounded(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Without a window no context is tried, so this one check covers both failures.
    if (!context_) {
        throw WindowError(std::string("The game needs OpenGL ES 3.0, which the graphics driver does not offer: ") +
                          SDL_GetError());
    }
    SDL_GL_SetSwapInterval(0);
    graphics_ = std::make_unique<engine::Graphics>();
}

void Window::Close() {
    // Goes against the order of creation: Graphics needs the context, and the context needs its
    // window.
    graphics_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

Vec2 Window::ToCanvas(Vec2 windowPoint) const {
    const Vec2 size = Size();
    const Vec2 canvas = engine::Screen::Size();
    const PixelRect area = Letterbox(size, canvas);
    // Mouse positions count down from the top and canvas units count up from the bottom, hence the
    // flip. With a 720 x 1280 canvas in a 1440 x 1280 window, the point (720, 0) flips to (720,
    // 1280), loses the bar to give (360, 1280), and ends at (360, 1280), the middle of the top
    // edge.
    return (Vec2(windowPoint.x, size.y - windowPoint.y) - Vec2(area.x, area.y)) / Vec2(area.width, area.height) *
           canvas;
}

engine::DrawCounts Window::Draw() {
    int width = 0, height = 0;
    // Real pixels, which can outnumber the units of Size() on a high-density display.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    const PixelRect area = Letterbox({width, height}, engine::Screen::Size());
    const engine::DrawCounts counts = graphics_->Draw(area.width, area.height);
    if (!offscreen_) {
        graphics_->Show(area);
        SDL_GL_SwapWindow(window_);
    }
    return counts;
}

}  // namespace platform
