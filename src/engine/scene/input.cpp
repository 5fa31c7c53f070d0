/*
 * Collects input events as they are posted and hands them to the game one frame at a time. The
 * Post functions only add to `posted`; BeginFrame moves that batch to `current` and works out the
 * pointer's state from it. The queries therefore give the same answers throughout a frame.
 */
#include "engine/scene/input.h"

#include <set>
#include <utility>

#include "engine/core/run_statics.h"

namespace engine {
namespace {

struct Happenings {
    std::vector<PointerEvent> pointers;
    std::vector<std::pair<std::string, bool>> keys;
    std::string text;
    float wheel = 0;
};

struct State {
    Happenings posted, current;
    std::set<int> fingers;
    // The finger that acts as the pointer: the one that went down while no other was.
    std::optional<int> primary;
    Vec2 position;
    bool pressed = false, released = false;
};

State state;
RUN_STATICS(state);

}  // namespace

void Screen::Fit(int windowWidth, int windowHeight) {
    // The width is fixed and the height follows the window's shape, within its limits.
    height_ = std::clamp(std::round(kWidth * float(windowHeight) / float(windowWidth)), kMinHeight, kMaxHeight);
}

const std::vector<PointerEvent>& Input::PointerEvents() {
    return state.current.pointers;
}
bool Input::PointerPressed() {
    return state.pressed;
}
bool Input::PointerReleased() {
    return state.released;
}
Vec2 Input::PointerPosition() {
    return state.position;
}
float Input::Wheel() {
    return state.current.wheel;
}
bool Input::KeyPressed(std::string_view key) {
    // Looks only at this frame's changes, so a key held down without new events does not count.
    return std::ranges::any_of(state.current.keys,
                               [&](const auto& change) { return change.first == key && change.second; });
}
bool Input::AnyPressed() {
    return state.pressed || std::ranges::any_of(state.current.keys, [](const auto& change) { return change.second; });
}
const std::string& Input::TypedText() {
    return state.current.text;
}

void Input::PostPointer(PointerEvent event) {
    state.posted.pointers.push_back(event);
}
void Input::PostWheel(float notches) {
    state.posted.wheel += notches;
}
void Input::PostKey(std::string_view key, bool down) {
    state.posted.keys.emplace_back(key, down);
}
void Input::PostText(std::string_view text) {
    state.posted.text += text;
}

void Input::BeginFrame() {
    // Leaves `posted` empty, so each event counts for one frame only.
    state.current = std::exchange(state.posted, {});
    state.pressed = state.released = false;
    for (const PointerEvent& event : state.current.pointers) {
        if (event.kind == PointerEvent::Kind::Press) {
            // Fingers 1 and 2 go down, then 1 lifts: the pointer is released, and finger 2 does
            // not take over. A new press counts only once finger 2 has lifted as well.
            if (state.fingers.empty()) {
                state.primary = event.finger;
                state.pressed = true;
            }
            state.fingers.insert(event.finger);
        }
        // Follows the primary finger, or a hovering pointer while nothing is down. This precedes
        // the release below, so the place where the finger lifted is still recorded.
        if (state.primary == event.finger || state.fingers.empty()) state.position = event.position;
        if (event.kind == PointerEvent::Kind::Release) {
            state.fingers.erase(event.finger);
            if (state.primary == event.finger) {
                state.primary.reset();
                // Does not clear `pressed`, so a tap that starts and ends within one frame shows
                // as both.
                state.released = true;
            }
        }
    }
}

}  // namespace engine
