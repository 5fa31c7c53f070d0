/*
 * Keeps the marker on the saved level's entry: placed and shown after a second, placed again in
 * each late frame.
 */
#include "world/levels/player_ui.h"

#include "core/save/set_info.h"
#include "engine/ui/layout.h"

namespace talvor {
namespace {

constexpr float kAppearSeconds = 1;

}  // namespace

ENGINE_COMPONENT(PlayerUI);

Routine PlayerUI::Appear() {
    co_await Seconds(kAppearSeconds);
    Place();
    g0->Active(true);
}

void PlayerUI::Place() {
    RebuildLayout(*content);
    const int count = content->ChildCount();
    // With 5 entries, level 9 gives index 4.
    if (count > 0) Position(content->Child(std::clamp(SetInfo::Game_Level(), 0, count - 1)).Position());
}

}  // namespace talvor
