/*
 * Each message plays one clip; with three clips the index runs 0, 1, 2, 0.
 */
#include "combat/hero/run_player.h"

#include "core/sound/sound_manager.h"

namespace talvor {

ENGINE_COMPONENT(RunPlayer);

void RunPlayer::RunPoint() {
    SoundManager::instance()->PlaySound(clips.at(index));
    index = (index + 1) % clips.size();
}

}  // namespace talvor
