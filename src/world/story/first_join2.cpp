/*
 * Stages the opening as a chain of routines and callbacks. Init() finds the props and sets up a
 * fixed camera shot with a dialogue, and the end of that dialogue calls Old(), which brings the
 * camera to the hero and spawns the orcs. Timed steps then show the middle orc, push the game
 * panel and place an arrow. The third death starts waitFirstEnd(), which waits for the hero to
 * walk out, clears the props and turns on the map.
 */
#include "world/story/first_join2.h"

#include "combat/control/camera_fllow.h"
#include "combat/control/joystick.h"
#include "combat/enemy/temp_enemy.h"
#include "combat/hero/player_controller.h"
#include "core/bars/life_bar.h"
#include "core/panels/ui_manager.h"
#include "items/store/equipment_manager.h"
#include "shop/tasks/task_tool.h"
#include "world/hub/npc_manager.h"
#include "world/map/map_manager.h"
#include "world/story/dialog_box.h"
#include "world/story/stage.h"

namespace talvor {
namespace {

constexpr int kOpeningDialog = 0;
constexpr float kOpeningSeconds = 7;  // It ends by itself after that.
constexpr int kOrcCount = 3, kOrcCoins = 10;
constexpr float kVillageEndZ = 30;
constexpr int kBladeGiverRoom = 17;
const Vec3 kOpeningCamera{-27, 3.97f, 101.56f};
const Vec3 kArrowToOrcs{0, 0.1f, 10}, kArrowToBridge{0, 0.1f, 22.5f};

void ShowHeroBar(bool shown) {
    PlayerController::_instance->bar->Owner().Active(shown);
}

}  // namespace

ENGINE_COMPONENT(FirstJoin2);

void FirstJoin2::Init() {
    reLifeRing = FindObject("ReLife");
    princess = FindObject("princess");
    FirStory();
}

void FirstJoin2::FirStory() {
    Joystick::ActiveJoystick(false);
    ShowHeroBar(false);
    stage::Hero().Position(kZero);
    reLifeRing->Active(false);
    CameraFllow& camera = *CameraFllow::_instance;
    // The camera stops following while it is placed by hand for the shot; Old() turns that on
    // again.
    camera.Enabled(false);
    camera.Position(kOpeningCamera);
    camera.Owner().EulerAngles({15, 0, 0});
    StartRoutine(&FirstJoin2::AddCameraAnim);
    UIManager::Instance().PopPanel();
}

Routine FirstJoin2::AddCameraAnim() {
    co_await Seconds(1.5f);
    stage::Talk(kOpeningDialog, *princess, this, [this] { Old(); });
    co_await Seconds(kOpeningSeconds);
    // Stop() ends the dialogue through the same handler as the last tap, so Old() runs whether the
    // player taps through or just watches.
    DialogBox::_instance()->Stop();
}

void FirstJoin2::Old() {
    // If the player taps through early, this routine is still waiting. Left alone, its late Stop()
    // would show the interface and resume play in the middle of the steps that follow.
    StopRoutine(&FirstJoin2::AddCameraAnim);
    CameraFllow::_instance->Enabled(true);
    CameraFllow::_instance->Owner().EulerAngles({52, 0, 0});
    stage::CameraOn(stage::Hero());
    Joystick::ActiveJoystick(false);
    SpawnOrc({-2.6f, 0, 20.63f}, 150);
    enemy_1 = SpawnOrc({0.05f, 0, 19.22f}, 180);
    SpawnOrc({2.14f, 0, 20.45f}, -150);
    StartRoutine(&FirstJoin2::waitforNext);
}

Ref<Object> FirstJoin2::SpawnOrc(Vec3 position, float yaw) {
    TempEnemy& orc = *Spawn(Load<Template>("Enemy/10001"), position, Euler(0, yaw, 0))->Get<TempEnemy>();
    orc.SetModel(Load<Template>("Enemy/Models/Orc"));
    orc.roomPos = position;
    orc.InitEnemy(1, {}, kOrcCoins, 0, 0, false);
    orc.SetWeapon(Load<Template>("Enemy/Weapon/Near_3"));
    // Each orc reports to the same counter, so the order in which they fall does not matter.
    orc.action_Die.Add(this, &FirstJoin2::EnemyDie);
    return orc.Owner();
}

Routine FirstJoin2::waitforNext() {
    co_await Seconds(0.5f);
    TolkBack();
    Joystick::ActiveJoystick(true);
}

void FirstJoin2::TolkBack() {
    Joystick::ActiveJoystick(false);
    stage::CameraOn(*enemy_1);
    StartRoutine(&FirstJoin2::Tolk_2);
}

Routine FirstJoin2::Tolk_2() {
    ShowHeroBar(true);
    co_await Seconds(2);
    const OwnedItem& weapon = EquipmentManager::equipmentInClothing[0];
    // An empty weapon slot, or an id below the weapon range, makes the equipment tutorial due. The
    // flag is set before the panel is pushed, so that it already holds when the screen opens.
    if (!weapon || weapon->id < item_id::kWeapons) GameManager::instance->needGUide_Equipment = true;
    Joystick::ActiveJoystick(false);
    UIManager::Instance().PushPanel(UIPanelType::GamePanel);
    TolkBack_2();
}

void FirstJoin2::TolkBack_2() {
    stage::CameraOn(stage::Hero());
    arrow = Spawn(Load<Template>("other/arrow"), kArrowToOrcs, Euler(90, 0, 0));
}

void FirstJoin2::EnemyDie() {
    // Passes on the third death alone, so the steps below run once.
    if (++KillCount != kOrcCount) return;
    reLifeRing->Active(true);
    // The same arrow moves on from z 10 to z 22.5, short of the line at z 30 that the hero must
    // cross.
    arrow->Position(kArrowToBridge);
    StartRoutine(&FirstJoin2::waitFirstEnd);
}

Routine FirstJoin2::waitFirstEnd() {
    Destroy(FindObject("Npc (技能)"));  // The master who only watched makes way for the one who teaches.
    NPCManager::instance->Init(true);
    co_await Until([] { return stage::Hero().Position().z > kVillageEndZ; });
    co_await NextFrame();

    Destroy(FindObject("Boss_princess"));
    Destroy(princess);
    Destroy(arrow);
    // This comes before the blade-giver is switched on below, since her OnEnable() reads the
    // status of this very NPC to decide whether she shows.
    NPCManager::instance->UnlockNPC(NPCType::Skill_All);
    MapManager::instance->Enabled(true);
    // Enabling the blade-giver anew lets her see that the first run is over.
    const Ref<Object> bladeGiver = MapManager::instance->rooms.at(kBladeGiverRoom)->Owner().Find("NPCTalvor");
    bladeGiver->Active(false);
    TaskTool::_instance->SetTask(TasksManager::GetTask());
    bladeGiver->Active(true);
}

}  // namespace talvor
