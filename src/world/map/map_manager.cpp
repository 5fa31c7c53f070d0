/*
 * Switches rooms and bridges by their distance from the hero, and moves him through the town
 * portal. OpenDoor and CloseDoor each start a routine that runs between BeginJourney and
 * EndJourney, when he has no joystick and culling follows his jump at once. Enabling or disabling
 * the manager shows or hides the bridge keepers through Door::ShowDoor.
 */
#include "world/map/map_manager.h"

#include "combat/control/joystick.h"
#include "combat/hero/move_up_down.h"
#include "combat/hero/player_controller.h"
#include "combat/spawning/enemy_manager.h"
#include "core/save/set_info.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "platform/services/files.h"
#include "world/hub/npc_manager.h"
#include "world/map/door.h"
#include "world/map/map_maker.h"

namespace talvor {
namespace {

constexpr float kGroundDis = 120, kDoorDis = 80;
constexpr int kFramesBetweenCullings = 30;

// The town portal at home.
constexpr Vec3 kDoorSize{0.5f, 0.675f, 1};
constexpr Vec3 kPlayerStart{4.6f, 0, 19.98f}, kPlayerEnd{3.65f, 0, 16.94f};
constexpr float kDoorGrowth = 2.3f;  // A second.

}  // namespace

ENGINE_COMPONENT(MapManager);

void MapManager::InitMap() {
    if (!instance) {
        Spawn("other/Map");
        EnemyManager::_instance->Init();
    }
    for (const char* name : {"Boss_princess", "princess"}) Destroy(FindObject(name));
}

void MapManager::OnCreate() {
    instance = this;
}

void MapManager::OnFirstFrame() {
    // The first-run story enables it when it ends.
    Enabled(NPCManager::GetNpcStatus(NPCType::Skill_All));
    ShowPortal(SetInfo::PortalOpend());
    // Until now ShowKeepers ignores OnEnable, which comes before the first frame and would bring
    // out keepers before the saved status has been read. The next line makes up for the skipped
    // calls.
    inited = true;
    ShowKeepers(Enabled());
}

void MapManager::ShowKeepers(bool show) {
    if (!inited) return;
    for (const auto& bridge : Bridges)
        if (bridge) bridge->Get<Door>()->ShowDoor(show);
}

bool MapManager::ReadKeeper() {
    if (keepersRead_ == Bridges.size()) return false;
    // The count advances even for an empty bridge or one without a keeper, so each call makes
    // progress and the last bridge ends the reading.
    if (const Ref<Object>& bridge = Bridges[keepersRead_++])
        if (const Asset<Template> keeper = bridge->Get<Door>()->npcPrefab) ReadModels(keeper->Root());
    return true;
}

void MapManager::OnStep() {
    // Otherwise once in 30 frames, about twice a second at 60 frames a second.
    if (!travelling_ && Clock::Frame() % kFramesBetweenCullings != 0) return;
    const Vec3 hero = PlayerController::_instance->Position();
    // A room switched off here also takes its enemies away, in RoomModel::OnDisable.
    for (const auto& room : rooms) room->Owner().Active(glm::distance(room->Position(), hero) < kGroundDis);
    for (const auto& bridge : Bridges) bridge->Active(glm::distance(bridge->Position(), hero) < kDoorDis);
}

void MapManager::ShowPortal(bool show) {
    door->Active(show);
    door->Get<BoxCollider>()->Enabled(show);
}

void MapManager::OpenDoor() {
    // Saved before the animation, so if the game ends midway the portal is shown at the next
    // start.
    SetInfo::PortalOpend(true);
    StartRoutine(&MapManager::StartAnim);
}

void MapManager::CloseDoor() {
    // Comes before the jump, so the rooms round his new place are switched on at the next step.
    BeginJourney();
    PlayerController::_instance->Position(SetInfo::Transmit());
    SetInfo::PortalOpend(false);
    ShowPortal(false);
    StartRoutine(&MapManager::BackPointAnim);
}

// Each call needs an EndJourney later, or the hero stays without weapon and joystick and culling
// runs in every step.
void MapManager::BeginJourney() {
    PlayerController& hero = *PlayerController::_instance;
    travelling_ = true;
    hero.ReBackWeapon();
    Joystick::ActiveJoystick(false);
    if (SetInfo::CanFlying()) hero.flier->MoveByTalvor(false, false);
}

void MapManager::EndJourney() {
    PlayerController::_instance->ReSetWeapon();
    Joystick::ActiveJoystick(true);
    travelling_ = false;
}

// Takes about 2.6 s: a wait of 1 s, growth of 0.43 s, a pause of 0.2 s and a walk of 1 s. The
// hero's controller and the doorway's collider stay off while his position is set by hand.
Routine MapManager::StartAnim() {
    const Ref<PlayerController> hero = PlayerController::_instance;
    const Ref<BoxCollider> doorway = door->Get<BoxCollider>();
    doorway->Enabled(false);
    hero->cc->Enabled(false);
    BeginJourney();

    hero->Position(kPlayerStart);
    // Hidden by its zero scale until the portal has grown.
    hero->Owner().Scale(0);
    hero->Owner().Rotation(door->Rotation());
    door->Scale(0);
    door->Active(true);
    co_await Seconds(1);
    for (float t = 0; t < 1;) {
        t += Clock::Delta() * kDoorGrowth;
        // The last frame can carry `t` past 1; the clamp ends the growth at exactly the full size.
        door->Scale(kDoorSize * Clamp01(t));
        co_await NextFrame();
    }
    co_await Seconds(0.2f);

    hero->Owner().Scale(1);
    // Kept for the whole walk, so "Run" is cleared exactly when it was set.
    const bool walks = !hero->flying;
    if (walks)
        hero->animator->SetBool("Run", true);
    else
        hero->flier->MoveByTalvor(true, true);
    for (float t = 0; t < 1;) {
        t += Clock::Delta();
        hero->Position(Lerp(kPlayerStart, kPlayerEnd, t));
        co_await NextFrame();
    }
    if (walks) hero->animator->SetBool("Run", false);

    hero->cc->Enabled(true);
    doorway->Enabled(true);
    EndJourney();
}

Routine MapManager::BackPointAnim() {
    // For this half second culling still runs in every step and the joystick is off.
    co_await Seconds(0.5f);
    EndJourney();
    if (const auto hero = PlayerController::_instance; hero->flying) hero->flier->MoveByTalvor(true, true);
}

void MapManager::SaveMapData() const {
    auto records = FromJson<talvor::rooms>(asset->text, asset.Path());
    // Starts at 1, so home keeps its recorded place. The record needs an entry for each room, or
    // `at` throws.
    for (size_t i = 1; i < rooms.size(); ++i) records.room.at(i).position = rooms[i]->Position();
    platform::Files::WriteAll(platform::Folder::Data, "/MapPos2.txt", ToJson(records));
}

}  // namespace talvor
