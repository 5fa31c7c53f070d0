/*
 * Empties SDL's queue at each Poll() and passes the events on to Input, with positions turned into
 * canvas units by the window. Quitting and hiding are only kept as flags for the caller to act on.
 * KeyName() names keys both for posting and for IsKeyName(), so the two cannot disagree.
 */
#include "platform/window_events.h"

#include <SDL.h>

#include "engine/assets/resources.h"
#include "engine/scene/input.h"
#include "platform/window.h"

namespace platform {
namespace {

using engine::Input;
using engine::Vec2;
using Kind = engine::PointerEvent::Kind;

// Finger ids are masked to 31 bits and so are never negative, which keeps this id for the mouse
// alone.
constexpr int kMouse = -1;

std::string KeyName(SDL_Keycode key) {
    // Escape and the Android back button share one name, so the game has a single key to ask for.
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "back";
    return engine::FoldCase(SDL_GetKeyName(key));
}

}  // namespace

bool IsKeyName(std::string_view name) {
    if (name == "back" || name == "right-mouse") return true;
    const std::string spelled(name);
    const SDL_Keycode key = SDL_GetKeyFromName(spelled.c_str());
    // The way back through KeyName() refuses names that SDL knows but that are never posted:
    // "escape" finds a key, yet that key is posted as "back".
    return key != SDLK_UNKNOWN && KeyName(key) == name;
}

// Keeps a reference, so the window has to outlive this object.
WindowEvents::WindowEvents(const Window& window) : window_(window) {
    // Each kind of pointer is taken as it is; otherwise a finger would also arrive as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_DisableScreenSaver();
}

bool WindowEvents::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Nothing clears the flag, so after a quit each further call returns false too.
    return !quit_;
}

void WindowEvents::Handle(const SDL_Event& event) {
    auto mouse = [&](Kind kind, int x, int y) { Input::PostPointer({kind, kMouse, window_.ToCanvas(Vec2(x, y))}); };
    auto finger = [&](Kind kind) {
        // SDL gives finger positions as shares of the window: 0.5 across a window 720 wide is 360.
        Vec2 point = Vec2(event.tfinger.x, event.tfinger.y) * window_.Size();
        Input::PostPointer({kind, int(event.tfinger.fingerId & INT32_MAX), window_.ToCanvas(point)});
    };
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: quit_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND: hidden_ = true; break;
        case SDL_APP_DIDENTERFOREGROUND: hidden_ = false; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) hidden_ = true;
            // A minimised window can come back in either of these ways, so both end the hiding.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                hidden_ = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_RIGHT)
                Input::PostKey("right-mouse", event.type == SDL_MOUSEBUTTONDOWN);
            if (event.button.button == SDL_BUTTON_LEFT)
                mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is down, so a mouse moves as a finger does,
            // between press and release.
            if (event.motion.state & SDL_BUTTON_LMASK) mouse(Kind::Move, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL: Input::PostWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: finger(Kind::Press); break;
        case SDL_FINGERMOTION: finger(Kind::Move); break;
        case SDL_FINGERUP: finger(Kind::Release); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats from a held key are dropped, except for Backspace, which keeps being posted
            // while it is held.
            if (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE)
                Input::PostKey(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
    }
}

std::string UserDataFolder(const char* name) {
    // SDL allocates the path and its own SDL_free has to release it; the returned string is copied
    // out before that happens.
    std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", name), SDL_free);
    if (!path) throw std::runtime_error(std::string("there is no folder for the save: ") + SDL_GetError());
    return path.get();
}

}  // namespace platform
