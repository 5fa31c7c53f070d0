/*
 * Carries the hero between the overworld and the sky through one portal that changes its place and
 * size. OnContactEnter asks before Enter starts Change2Fly, while a touch in the sky, or Exit,
 * runs Change2Normal, and Relife runs RelifeToNormal after a death. These routines call
 * BeginJourney early on, which sets travelling_ and closes the open panels, and clear travelling_
 * when the hero has arrived, so that CanTravel refuses a second journey meanwhile. Both ways home
 * share RebuildOverworld and ArriveHome.
 */
#include "world/sky/npc_change_screen.h"

#include "combat/control/camera_fllow.h"
#include "combat/control/joystick.h"
#include "combat/hero/move_up_down.h"
#include "combat/hero/player_controller.h"
#include "combat/loot/drop_item.h"
#include "core/bars/life_bar.h"
#include "core/effects/bezier_utils.h"
#include "core/effects/motion_effects.h"
#include "core/hud/skill_msg_ui.h"
#include "core/panels/dialog_panel.h"
#include "core/panels/ui_manager.h"
#include "core/pool/game_object_pool.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/ribbons.h"
#include "items/chests/chest_manager.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/upload_tool.h"
#include "shop/analytics/uxm_tool.h"
#include "tools/gm_level_panel.h"
#include "world/hub/npc_manager.h"
#include "world/map/map_manager.h"
#include "world/sky/fly_controller.h"
#include "world/sky/ground_manager.h"
#include "world/sky/ground_model.h"
#include "world/story/stage.h"

namespace talvor {
namespace {

constexpr double kSecondsBetweenTouches = 5;

constexpr Vec3 normalPos{-6.34f, 4.04f, 19.5f}, kHomeAngles{0, 149.693f, 0};
constexpr float kHomeSize = 1.2f, kArrivalSize = 2, kHomeFarClip = 150;
constexpr Vec3 kLeapStart{-7.42f, 3.4f, 21.59f}, kLeapControl{-2.55f, 0.18f, 14.34f}, kReviveRing{0, 0.15f, 9.7f};
constexpr Vec3 kLeapGaze{1.98f, 0, 6.59f};

constexpr Vec3 flyPos{0, 0, 20};
constexpr float kSkySize = 12, kSkyFarClip = 1500;
constexpr Vec3 kWatchFrom{0, -3, 89}, kDashStart{2, -3.27f, 15}, kDashEnd{2, -6, 150};

void PlaceCamera(Vec3 position, Vec3 angles) {
    // Switched off first, since the follower would otherwise move the camera from the spot set
    // here.
    CameraFllow::_instance->Enabled(false);
    CameraFllow::_instance->Position(position);
    CameraFllow::_instance->Owner().EulerAngles(angles);
}

void FollowHero() {
    CameraFllow::_instance->ResetPoint();
    CameraFllow::_instance->Enabled(true);
}

}  // namespace

ENGINE_COMPONENT(NPCChangeScreen);

void NPCChangeScreen::OnFirstFrame() {
    lookAtCamera = Owner().Add<LookAtCamera>();
    lookAtCamera->Enabled(false);
    // Subscribed before the saved value is applied: Unlock removes the subscription, so the other
    // order would leave it behind for a player who can fly already.
    SetInfo::OnCanflyChanged.Add(this, &NPCChangeScreen::Unlock);
    Unlock(SetInfo::CanFlying());
}

void NPCChangeScreen::Unlock(bool canFly) {
    if (!canFly) return;
    unlocked = true;
    whirl->Active(true);
    SetInfo::OnCanflyChanged.Remove(this, &NPCChangeScreen::Unlock);
}

bool NPCChangeScreen::AcceptTouch(bool canFly) {
    if (!canFly) SkillMsgUI::_instance->ShowSkill(LanguageManager::GetTextByKey(LanguageKey::解救剑灵));
    // lastTime holds the moment when the portal wakes, not that of the last touch. Until then an
    // unlocked portal refuses touches without a notice.
    if (!canFly || Clock::Now() < SetInfo::lastTime) return false;
    RestGates();
    return true;
}

void NPCChangeScreen::RestGates() {
    SetInfo::lastTime = Clock::Now().AddSeconds(kSecondsBetweenTouches);
}

void NPCChangeScreen::OnContactEnter(Collider& other) {
    // AcceptTouch stands last because it acts as well as tests: it may show a notice, and it
    // starts the five seconds' rest.
    if (NextScrenes.empty() || !stage::IsHero(other) || !CanTravel() || !AcceptTouch(unlocked)) return;
    if (GameManager::instance->IsFlying()) return Leave();
    using enum LanguageKey;
    const auto text = [](LanguageKey key) { return LanguageManager::GetTextByKey(key); };
    const auto answered = [portal = Ref<NPCChangeScreen>(this)](bool yes) {
        // Asked again, because the hero may have died while the dialog was open.
        if (yes && portal->CanTravel()) portal->Enter();
    };
    DialogPanel::_instance()->Show(text(副本_进入_标题), text(副本_进入_描述), text(副本_进入_确认),
                                   text(副本_进入_取消), answered, true, false);
}

bool NPCChangeScreen::CanTravel() const {
    return !travelling_ && !PlayerController::_instance->isdie;
}

void NPCChangeScreen::Enter() {
    StartRoutine(&NPCChangeScreen::Change2Fly);
    // The count goes out as it stood before this entry and is raised afterwards.
    UXMTool::UploadUXMEvent(
        UXMEventType::战斗关卡_进入,
        UXMTool::Fields(SetInfo::INSTANCE_Count(), UploadTool::TimeLenght(), GameManager::instance->PlayerLevel + 1));
    SetInfo::INSTANCE_Count.Add(1);
    EquipmentManager::SetLevelStart();
}

void NPCChangeScreen::Exit() {
    // A standing map means that he is home already.
    if (!CanTravel() || MapManager::instance) return;
    Get<BoxCollider>()->Enabled(false);
    Leave();
}

void NPCChangeScreen::Leave() {
    StartRoutine(&NPCChangeScreen::Change2Normal);
    ReportLeave(LeaveReason::Left);
}

void NPCChangeScreen::Relife() {
    // Ends a journey caught halfway, which would otherwise go on moving the hero and the portal
    // beside the new one.
    StopRoutines();
    ReportLeave(LeaveReason::Died);
    StartRoutine(&NPCChangeScreen::RelifeToNormal);
}

void NPCChangeScreen::ReportLeave(LeaveReason reason) const {
    EquipmentManager::SetLevelEnd();
    const GroundManager& sky = *GroundManager::instance;
    // 0 fits no island, as their ids start at 90.
    const int island = sky.currentReward ? sky.currentReward->data.id : 0;
    UXMTool::UploadUXMEvent(UXMEventType::战斗关卡_离开, UXMTool::Fields(reason, island, sky.stayTime(), sky.watchVideo,
                                                                         sky.coin, sky.gem, 0, 0, sky.GetJson()));
}

Routine NPCChangeScreen::Change2Fly() {
    Object& hero = stage::Hero();
    PlayerController::_instance->Fly(true);
    ChestManager::_instance->CleanBox();
    BeginJourney(true);
    co_await Seconds(0.3f);

    GameObjectPool::instance->ClearAll();
    GroundManager::instance->CreateGround();
    GameManager::instance->StartFight(false);
    // Unseen at scale 0 while the map goes and the portal is moved.
    hero.Scale(0);
    lookAtCamera->Enabled(true);
    co_await Seconds(0.3f);

    // The dash from z 15 to 150 passes the portal at z 20, and the rest keeps it from sending him
    // back. Growing, pause and dash take about 1.8 of the 5 seconds, so some 3 remain once he
    // steers.
    RestGates();
    if (const auto map = MapManager::instance) {
        map->door->Active(false);
        Destroy(map->Owner());
    }
    Stand(true, 0);
    PlaceCamera(kWatchFrom, {0, 180, 0});
    co_await Resize(0, kSkySize, 1.6f);
    co_await Seconds(0.2f);

    hero.Scale(1);
    hero.Rotation({});
    ClearTrails(hero);
    for (float t = 0; t < 1;) {
        t += Clock::Delta();
        hero.Position(Lerp(kDashStart, kDashEnd, t));
        co_await NextFrame();
    }

    // Off since PlaceCamera, so that the camera watched the dash from its fixed place.
    CameraFllow::_instance->Enabled(true);
    hero.Rotation({});
    UIManager::Instance().PushPanel(UIPanelType::GamePanel);
    Joystick::OnNormalChanged(false);
    travelling_ = false;
}

Routine NPCChangeScreen::Change2Normal() {
    Object& hero = stage::Hero();
    BeginJourney(false);
    // The portal in the sky stands at z 20 without rotation, so he is drawn to z 10, just short of
    // it.
    const Vec3 start = hero.Position(), end = Position() - Owner().Forward() * 10.0f;
    const Quat heading = LookRotation(WithY(end - start, 0));
    hero.LookAt(end);
    for (float t = 0; t < 1;) {
        t += Clock::Delta() * 1.5f;
        hero.Position(Lerp(start, end, t));
        // Closes 13.5% of the remaining angle in each frame, so the pace of the turn follows the
        // frame rate.
        hero.Rotation(Slerp(hero.Rotation(), heading, 0.135f));
        co_await NextFrame();
    }
    CameraFllow::_instance->Enabled(false);
    ClearTrails(hero);
    Log("清除");
    co_await Seconds(1);

    Stand(false, 0);
    hero.Scale(0);
    hero.Position(kLeapStart);
    hero.EulerAngles(kHomeAngles);
    // Done while he is unseen; it also points the shadow at the first room until he has landed.
    RebuildOverworld();
    FollowHero();
    co_await Resize(0, kArrivalSize, 1);

    hero.Scale(1);
    ClearTrails(hero);
    for (float t = 0; t < 1;) {
        t += Clock::Delta();
        hero.Position(BezierUtils::CalculateCubicBezierPoint(t, kLeapStart, kLeapControl, kReviveRing));
        hero.LookAt(kLeapGaze);
        co_await NextFrame();
    }
    co_await Resize(kArrivalSize, kHomeSize, 1);

    // RebuildOverworld left it off, because the leap starts beside the portal and could touch it.
    Get<BoxCollider>()->Enabled(true);
    shadow->SetTarget(hero);
    ArriveHome();
}

Routine NPCChangeScreen::RelifeToNormal() {
    Object& hero = stage::Hero();
    BeginJourney(false);
    PlayerController::_instance->bar->Owner().Active(false);
    Stand(false, kHomeSize);
    hero.Position(kReviveRing);
    hero.Rotation({});
    hero.Scale(1);  // A journey cut short may have left him unseen.
    ClearTrails(hero);
    RebuildOverworld();
    const auto watchTheWhirl = [this] { PlaceCamera(Position() - Owner().Forward() * 0.7f, kHomeAngles); };
    watchTheWhirl();  // It fills the screen.
    Get<BoxCollider>()->Enabled(true);
    shadow->SetTarget(hero);
    co_await NextFrame();
    watchTheWhirl();  // The revival is announced in this frame, which levels the camera.
    co_await Seconds(0.6f);

    CameraFllow::_instance->lookAt = true;
    FollowHero();
    PlayerController::_instance->Init();
    ArriveHome();
    // Pushed after ArriveHome, whose GamePanel then lies beneath it.
    UIManager::Instance().PushPanel(UIPanelType::SupportPanel);
}

// Takes about 1 / rate seconds: a rate of 1.6 is done in some 0.63.
Routine NPCChangeScreen::Resize(float from, float to, float rate) {
    for (float t = 0; t < 1;) {
        t += Clock::Delta() * rate;
        Owner().Scale(Lerp(from, to, t));
        co_await NextFrame();
    }
}

void NPCChangeScreen::BeginJourney(bool toSky) {
    travelling_ = true;
    // The pool is about to be cleared of every pile, and he is carried off too fast for them to follow him.
    DeliverPiles();
    // Stops GroundModel from landing him or opening the reward panel on the way home; the next
    // trip up lowers it again.
    GroundManager::instance->departing = !toSky;
    GMLevelPanel::Action_Timer.Clear();
    GMLevelPanel::Action_Refresh.Clear();
    Atmosphere::Current().fog = toSky;
    // The islands centre on a point 1000 ahead of their manager, far beyond the home distance of
    // 150.
    Camera::Main()->farClip = toSky ? kSkyFarClip : kHomeFarClip;
    lookAtCamera->Enabled(false);
    // The HUD, and whatever has opened over it while the question was being asked.
    while (UIManager::Instance().StackCount() > 0) UIManager::Instance().PopPanel();
    SoundManager::instance()->PlaySound(clip);
}

void NPCChangeScreen::Stand(bool inSky, float size) {
    Owner().Scale(size);
    Position(inSky ? flyPos : normalPos);
    Owner().EulerAngles(inSky ? kZero : kHomeAngles);
    homeSign->Active(!inSky);
    skySign->Active(inSky);
}

void NPCChangeScreen::RebuildOverworld() {
    Get<BoxCollider>()->Enabled(false);
    GroundManager::instance->CleanGround();
    GameObjectPool::instance->ClearAll();
    // Has to precede the shadow's line, which reads the new instance's first room.
    MapManager::InitMap();
    shadow->SetTarget(MapManager::instance->rooms.at(0)->Owner());
    shadow->Owner().Active(true);
    // One who died in the air is revived as playing, but has not been told.
    if (FlyController::instance->isFly()) GameManager::instance->mStatus = GameManager::GameStatus::flying;
    GameManager::instance->StartFight(true);
}

void NPCChangeScreen::ArriveHome() {
    NPCManager::instance->Init(false);
    ReadyForGround();
    // BeginJourney emptied the stack, so the HUD goes back in here.
    UIManager::Instance().PushPanel(UIPanelType::GamePanel);
    GameManager::instance->currentRoom(0);
    // Comes last, so that the portal takes no touch before the overworld is ready.
    travelling_ = false;
}

}  // namespace talvor
