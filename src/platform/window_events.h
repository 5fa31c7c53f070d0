#pragma once

#include <string>
#include <string_view>

union SDL_Event;

namespace platform {

class Window;

/// Hands what happens in the window to the engine's `Input`: the mouse and fingers as pointers, keys and typed text.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window);

    /// False once the player has asked to quit.
    bool Poll();
    /// Minimised, or sent to the background.
    bool Hidden() const { return hidden_; }

private:
    void Handle(const SDL_Event& event);

    const Window& window_;
    bool hidden_ = false, quit_ = false;
};

/// Whether a key of that name can come from a window, as `Input` names them.
bool IsKeyName(std::string_view name);

/// The folder of that name in the user's data folder.
std::string UserDataFolder(const char* name);

}  // namespace platform
