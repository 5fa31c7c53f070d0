/*
 * Sets up the map once, when it opens: a MapManager means the chart, none means the sky page. The
 * panel places the marker, MapArraw turns it, and each MinMapIcon colours its room from the saved
 * progress. None of them follows later changes.
 */
#include "world/map/map_panel.h"

#include "combat/hero/player_controller.h"
#include "combat/spawning/enemy_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "world/map/map_manager.h"
#include "world/sky/npc_change_screen.h"

namespace talvor {

ENGINE_COMPONENT(MapPanel);
ENGINE_COMPONENT(MapArraw);
ENGINE_COMPONENT(MinMapIcon);

void MapPanel::OnFirstFrame() {
    close->OnClick.Add(this, &MapPanel::Close);
    quit->OnClick.Add(this, &MapPanel::Quit);

    const bool overworld = bool(MapManager::instance);
    const Vec3 position = PlayerController::_instance->Position();
    const Vec2 hero(position.x, position.z);
    if (overworld) {
        // With Percent 2 and an offset of (5, 5), a hero at x 30, z 10 is marked at (130, 50).
        arrow->At((hero * Percent + offset) * 2.0f);
        Nevigate(*arrow);
        girl->Active(!SetInfo::CanFlying());
    } else {
        // Moved first, since its place is then measured on the sky page.
        arrow->Owner().Parent(pageFly, false);
        arrow->At(hero * PercentFly + offsetFly);
        scrollRect->vertical = false;
        if (Ref<Object> hint = Owner().Find("Guide_Map")) hint->Active(SetInfo::ShowMap());
    }
    pageNormal->Active(overworld);
    pageFly->Active(!overworld);
}

void MapPanel::Nevigate(const Rect& item) {
    scrollRect->CentreOn(item);
}

void MapPanel::Close() {
    SoundManager::instance()->ClickButton();
    CloseSelf();
}

void MapPanel::Quit() {
    Close();
    GameManager::instance->nPCChangeScreen->Exit();
}

void MapArraw::OnFirstFrame() {
    if (const auto hero = PlayerController::_instance)
        Owner().EulerAngles({0, 0, -hero->Owner().EulerAngles().y});
    else
        Owner().Active(false);
}

void MinMapIcon::OnFirstFrame() {
    if (!EnemyManager::_instance) return;  // The sky page is about to take the chart's place.
    // The name must start with a number that is an index in the saved list; otherwise `stoi` or
    // `at` throws.
    const RoomData& room = EnemyManager::_instance->unlockMsg().at(std::stoi(Owner().Name()));
    const bool unlocked = room.isunlocked();
    Owner().Child(0).Active(!unlocked);
    Owner().Get<Image>()->color = unlocked ? def : locked;
}

}  // namespace talvor
