/*
 * Gives the story scenes their common moves: finding the hero and living enemies, holding and
 * resuming play, aiming the camera, talking and walking. The routines are meant to be awaited by a
 * scene's own routine.
 */
#include "world/story/stage.h"

#include "combat/control/camera_fllow.h"
#include "combat/control/joystick.h"
#include "combat/enemy/enemy.h"
#include "combat/hero/player_controller.h"
#include "combat/spawning/enemy_spwaner.h"
#include "core/panels/ui_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/input.h"
#include "world/map/map_manager.h"
#include "world/story/dialog_box.h"

namespace talvor::stage {

Object& Hero() {
    return PlayerController::_instance->Owner();
}

bool IsHero(const Collider& other) {
    return other.Owner().Name().find("Player") != std::string::npos;
}

Ref<Object> LivingEnemy(int room, int point) {
    const Ref<Enemy> enemy = MapManager::instance->rooms.at(room)->enemyPos.at(point)->Get<EnemySpwaner>()->enemy;
    return enemy && !enemy->isDie ? Ref<Object>(enemy->Owner()) : nullptr;
}

void Face(Object& who, Vec3 point) {
    // The point is raised or lowered to his own height, so he turns without tilting.
    who.LookAt(WithY(point, who.Position().y));
}

void HoldPlay() {
    Joystick::ActiveJoystick(false);
    GameManager::instance->Loading(true);
}

void ResumePlay() {
    // With a panel still open above the base one, play stays held.
    if (UIManager::Instance().StackCount() > 1) return;
    Joystick::ActiveJoystick(true);
    GameManager::instance->Loading(false);
}

void CameraOn(Object& subject) {
    CameraFllow::_instance->OpenDoor(true, subject);
}

void Talk(int dialog, Object& speaker, Ref<Behaviour> scene, std::function<void()> then) {
    DialogBox::_instance()->ShowDialog(TasksManager::GetDialog(dialog), speaker, [scene, then] {
        // The scene may be destroyed while the dialogue runs, and its handler often captures it,
        // so it is checked first.
        if (scene && then) then();
    });
}

Routine TakeStage() {
    // Waits until no panel lies above the base one, so that the scene does not start beneath it.
    co_await Until([] { return UIManager::Instance().StackCount() <= 1; });
    HoldPlay();
}

Routine WalkHero(Vec3 to, float seconds, float linger) {
    const Vec3 from = Hero().Position();
    for (float t = 0; t < 1;) {
        // Progress, not time: with 2 seconds and frames of 0.02, t grows by 0.01 and the walk
        // takes about 100 frames.
        t += Clock::Delta() / seconds;
        PlayerController::_instance->animator->SetBool("Run", true);
        Hero().Position(Lerp(from, WithY(to, from.y), t));
        co_await NextFrame();
    }
    // The run animation plays on through this wait.
    if (linger > 0) co_await Seconds(linger);
    PlayerController::_instance->animator->SetBool("Run", false);
}

Routine CutAway(Ref<Object> subject) {
    DialogBox::_instance()->Pause(true);
    CameraOn(*subject);
    co_await Seconds(2);
    co_await Until(&Input::PointerPressed);
    // The dialogue box listens to the same press. Staying paused for one more frame keeps that
    // press from also skipping a line.
    co_await NextFrame();
    DialogBox::_instance()->Pause(false);
    CameraOn(Hero());
}

}  // namespace talvor::stage
