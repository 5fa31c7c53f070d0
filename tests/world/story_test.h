#pragma once

#include "combat/hero/player_controller.h"
#include "core/save/set_info.h"
#include "engine/ui/inspection.h"
#include "items/store/equipment_manager.h"
#include "tests/support/game_test.h"
#include "world/hub/npc_manager.h"
#include "world/map/map_manager.h"
#include "world/story/dialog_box.h"

namespace talvor {

/// A game that is played by touch: walking, fighting and reading.
class StoryTest : public GameTest {
protected:
    static constexpr const char* kTaskCard = "GamePanel/Task/Card";
    static constexpr const char* kReviewLater = "Review/Prompt/Window/Body/Later";

    static PlayerController& Hero() { return *PlayerController::_instance; }
    static Object& Room(int id) { return MapManager::instance->rooms.at(id)->Owner(); }
    static DialogBox& Box() { return *DialogBox::_instance(); }
    static bool Talking() { return Box().Showing(); }
    static bool Playing() { return GameManager::instance->IsPlaying(); }
    static float From(Vec3 point) { return Distance(WithY(Hero().Position(), 0), WithY(point, 0)); }

    void TapScreen() { Drive().Tap(Vec2(360, 60)); }
    void Steer(Vec3 point, float seconds = 0.15f) {
        const Vec3 way = point - Hero().Position();
        const Vec2 thumb(360, 300);
        Drive().Drag(thumb, thumb + Normalized(Vec2(way.x, way.z)) * 120.0f, seconds);
    }
    /// Heads for the point until the condition holds, closing level-ups, chests and the request for a rating on the
    /// way.
    bool Approach(Vec3 point, const std::function<bool()>& done, float seconds = 30) {
        for (const float end = Clock::RealTime() + seconds; Clock::RealTime() < end;) {
            if (TopPanel() == "LevelUpPanel" || TopPanel() == "ChestPanel")
                Back();
            else if (const Ref<Object> review = FindInInterface(kReviewLater); review && review->ActiveInScene())
                Tap(kReviewLater);
            else if (done())
                return true;
            if (Playing() && From(point) > 0.7f)
                Steer(point);
            else
                Wait(0.15f);
        }
        return false;
    }
    bool WalkTo(Vec3 point) {
        return Approach(point, [&] { return From(point) < 1; });
    }
    /// From the middle of home into a keeper who stands there, by a point out of his touch on the way from the middle,
    /// which clears the others too; for one in the row behind the start, on the way from the start itself, which keeps
    /// clear of the hatchery's hen between the two. True once play stops for him.
    bool WalkInto(Vec3 keeper) {
        const Vec3 middle(0, 0, std::max(keeper.z, 0.0f));
        return WalkTo(keeper + Normalized(middle - WithY(keeper, 0)) * kOutOfTouch) &&
               Approach(keeper, [] { return !Playing(); });
    }
    static constexpr float kOutOfTouch = 3.2f;
    /// From the hub, through the home end of an open town portal.
    bool TakePortalBack() {
        return WalkTo({0, 0, 16.5f}) &&
               Approach(MapManager::instance->door->Position(), [] { return !SetInfo::PortalOpend(); });
    }
    /// A strong hero with his first weapon, whose town portal stands open to `entrance` of the room, measured from its
    /// middle. He walks through it from the start.
    void TravelTo(int room, Vec3 entrance) {
        Prepare([] {
            SetInfo::PlayerLevel(30);
            SetInfo::Attack(3e5f);
            SetInfo::HP_Max(100'000'000);
            SetInfo::PortalOpend(true);
        });
        PrepareInGame([&] {
            EquipmentManager::EquipItem(0, slot::kWeapon);
            SetInfo::Transmit(Room(room).Position() + entrance);
        });
        StartPlaying();
        ASSERT_TRUE(TakePortalBack());
        Wait(0.5f);
    }
    /// Taps until the dialogue has ended; returns how many taps that took.
    int Read() {
        int taps = 0;
        for (; Talking() && taps < 40; ++taps) {
            Wait(0.3f);
            ExpectTidyScreen();
            TapScreen();
        }
        Wait(0.1f);
        return taps;
    }
};

}  // namespace talvor
