#include "world/story/story_event_manager.h"

namespace talvor {

ENGINE_COMPONENT(StoryEventManager);

void StoryEventManager::Init() {
    // PENDING(story): the intro.
}

void StoryEventManager::TaskFinish() {
    // PENDING(story): the held bridge.
}

}  // namespace talvor
