#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The game's screen, in canvas units with the origin at the bottom left.
class Screen {
public:
    static constexpr float kWidth = 720, kMinHeight = 960, kMaxHeight = 1680;

    static float Width() { return kWidth; }
    static float Height() { return height_; }
    static Vec2 Size() { return {kWidth, height_}; }
    /// Takes the height from a window's shape. Called once, before the first scene.
    static void Fit(int windowWidth, int windowHeight);

private:
    static inline float height_ = 1280;
};

struct PointerEvent {
    enum class Kind { Press, Move, Release };

    Kind kind;
    int finger;  ///< The mouse is a finger like any other.
    Vec2 position;
};

/// What the player did since the last frame. Keys have lower-case names: "a", "1", "space", "left", "return",
/// "backspace", "home", and "back" for the back key.
class Input {
public:
    static const std::vector<PointerEvent>& PointerEvents();
    // The primary pointer is the finger that came down while none was down.
    static bool PointerPressed();
    static bool PointerReleased();
    static Vec2 PointerPosition();
    /// Notches of the mouse wheel; positive is away from the player.
    static float Wheel();
    static bool KeyPressed(std::string_view key);
    /// A key or the primary pointer.
    static bool AnyPressed();
    /// UTF-8.
    static const std::string& TypedText();

    // The platform posts what happens; the next frame sees it.
    static void PostPointer(PointerEvent event);
    static void PostWheel(float notches);
    static void PostKey(std::string_view key, bool down);
    static void PostText(std::string_view text);

private:
    friend class World;
    static void BeginFrame();
};

}  // namespace engine
