/*
 * Follows one hero through field, boss fight and home, and checks which clip plays and how loud it
 * is. Each check depends on the position and the enemy left by the steps before it.
 */
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "tests/combat/arena_test.h"

namespace talvor {
namespace {

using TuneChooserTest = ArenaTest;

TEST_F(TuneChooserTest, TheMusicFollowsTheHeroToTheFieldToABossAndHome) {
    const auto heard = [this] {
        // The wait gives a change of tune time to finish before the source is read.
        Wait(0.7f);
        const Ref<AudioSource> music = SoundManager::instance()->bgmPlayer;
        return fmt::format("{} {:.1f}", music->clip.Name(), music->Volume());
    };
    EnterArena();
    const Ref<EnemySpwaner> point = Stage(1000, 19, EnemyType::boss);
    EXPECT_EQ(heard(), "field 0.6");
    Drive().Place(Centre() + kForward * 5.0f);
    EXPECT_EQ(heard(), "boss 0.6");
    // Stepping back does not end the boss tune; the death of the boss below does.
    Drive().Place(Centre());
    EXPECT_EQ(heard(), "boss 0.6");

    SetInfo::GameMusic(false);
    EXPECT_EQ(heard(), "boss 0.0");
    SetInfo::GameMusic(true);
    EXPECT_EQ(heard(), "boss 0.6");

    point->enemy->Die();
    EXPECT_EQ(heard(), "field 0.6");
    Drive().Place(kZero);
    EXPECT_EQ(heard(), "home 0.6");
}

}  // namespace
}  // namespace talvor
