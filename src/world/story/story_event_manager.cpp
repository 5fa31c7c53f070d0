/*
 * Shows a newly opened door with a short camera shot, and starts or clears away the first-run
 * intro. A door announced during a scene waits in `temp` until TaskFinish; otherwise it is shown
 * at once, or dropped in the program's first ten seconds. OpenDoorEnd then gives the camera and
 * play back.
 */
#include "world/story/story_event_manager.h"

#include "world/hub/npc_manager.h"
#include "world/story/dialog_box.h"
#include "world/story/first_join2.h"
#include "world/story/stage.h"

namespace talvor {
namespace {

constexpr float kQuietSeconds = 10;  // After the program's start.
constexpr float kShotSeconds = 3.5f;

}  // namespace

ENGINE_COMPONENT(StoryEventManager);

void StoryEventManager::Init() {
    if (NPCManager::GetNpcStatus(NPCType::Skill_All))
        for (const char* figure : {"Npc (技能)", "Boss_princess", "princess"}) Destroy(FindObject(figure));
    else
        Owner().Add<FirstJoin2>()->Init();
    GameManager::instance->OnDoorUnlocked.Add(this, &StoryEventManager::OpenDoor);
}

void StoryEventManager::OpenDoor(Ref<Object> door) {
    // Only one door can wait: a later one replaces it.
    if (GameManager::instance->IsAniming())
        temp = door;
    else if (Clock::Time() >= kQuietSeconds)
        ShowDoor(door);
}

void StoryEventManager::TaskFinish() {
    if (temp) ShowDoor(std::exchange(temp, {}));
}

void StoryEventManager::ShowDoor(Ref<Object> door) {
    stage::HoldPlay();
    stage::CameraOn(*door);
    Invoke(&StoryEventManager::OpenDoorEnd, kShotSeconds);
}

void StoryEventManager::OpenDoorEnd() {
    DialogBox::_instance()->Stop();
    stage::CameraOn(stage::Hero());
    stage::ResumePlay();
}

}  // namespace talvor
