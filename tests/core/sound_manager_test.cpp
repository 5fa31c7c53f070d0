/*
 * Checks which effects SoundManager lets sound together, how it spaces out floods of them, and how
 * music and the two switches behave. Playing() reads the audio sources at one moment, and Starts()
 * calls it over 180 frames to turn playback into a list of frame numbers. Starts() needs clips as
 * short as Blip(), since a longer one would be listed again for each frame it lasts.
 */
#include "core/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "core/save/set_info.h"
#include "tests/support/world_test.h"

namespace talvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public WorldTest {
protected:
    // Sources must exist before a test body asks for a sound.
    SoundManagerTest() { sound->Init(); }

    /// The effects that are sounding.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        // The music has a source under the same owner and is left out.
        for (Ref<AudioSource> source : sound->Owner().GetAllInChildren<AudioSource>())
            if (source != sound->bgmPlayer && source->IsPlaying()) names.push_back(source->clip.Name());
        return names;
    }
    /// The frames of the next three seconds in which a sound starts, for clips that last one frame.
    std::vector<int> Starts() {
        std::vector<int> frames;
        // Looks before it runs the frame, so a sound started by the call just made counts as frame
        // 0.
        for (int frame = 0; frame < 180; ++frame, RunFrames(1))
            if (!Playing().empty()) frames.push_back(frame);
        return frames;
    }
    static Asset<Sound> Blip() {
        // A copy under its own name, so that shortening it leaves the real tap sound alone. 0.01
        // seconds is less than one frame of a 60th.
        Resources::Provide("sounds/test_blip.wav", Resources::Read("sounds/ui_tap.wav"));
        Asset<Sound> blip = Load<Sound>("sounds/test_blip");
        blip->length = 0.01f;
        return blip;
    }

    Ref<SoundManager> sound = SoundManager::instance();
};

TEST_F(SoundManagerTest, SixSoundsPlayAtOnceAndTheirSourcesOutlastAnotherInit) {
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 8; ++i) sound->HitLight();
        EXPECT_EQ(Playing().size(), 6);
        world.RunFor(1);
        EXPECT_THAT(Playing(), IsEmpty());
        sound->Init();
    }
    // Init has run three times by now, once in the constructor and once in each round, and has not
    // added more sources.
    EXPECT_EQ(sound->Owner().ChildCount(), 7);
}

TEST_F(SoundManagerTest, InterfaceSoundsReplaceEachOtherWhileSkillsHaveTheirOwnSources) {
    sound->ClickButton();
    sound->UpLevel();
    for (int id : {0, 2, 2, 3}) sound->Skill(id);
    sound->Shoot(1);
    // The click gave way to the level-up sound, and the repeated skill 2 adds no entry of its own.
    EXPECT_THAT(Playing(), ElementsAre("reward_level_up", "skill_light", "skill_cycle", "blade_shoot_heavy"));
}

TEST_F(SoundManagerTest, AFloodOfCoinsIsFivePacedSoundsEvenWhileTheGameStandsStill) {
    sound->clip_Coin = Blip();
    Clock::TimeScale(0);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 10; ++i) sound->AddCoin();
        // Ten coins give five sounds, eight frames apart. The other five are dropped: the second
        // round starts at 0 again with nothing left over from the first.
        EXPECT_THAT(Starts(), ElementsAre(0, 8, 16, 24, 32));
    }
}

TEST_F(SoundManagerTest, QueuedClipsAndRattlesAreSpreadOverFrames) {
    sound->clips_Hit = {Blip()};
    sound->RingDown();
    EXPECT_EQ(Starts().size(), 18);
    for (int i = 0; i < 3; ++i) sound->AddClip(Blip());
    // Queued clips start one per frame from the next frame on, unlike a coin, which sounds at
    // once.
    EXPECT_THAT(Starts(), ElementsAre(1, 2, 3));
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlaysAndNothingIsSavedUp) {
    SetInfo::GameSound(false);
    for (int i = 0; i < 10; ++i) sound->AddCoin();
    sound->ClickButton();
    sound->Skill(0);
    EXPECT_THAT(Starts(), IsEmpty());
    SetInfo::GameSound(true);
    // Coins added while the sound was off must not be played once it is back on.
    EXPECT_THAT(Starts(), IsEmpty());
    sound->AddCoin();
    EXPECT_THAT(Playing(), ElementsAre("reward_coin"));
}

TEST_F(SoundManagerTest, MusicFollowsTheFightTheFadeAndTheSwitch) {
    Ref<AudioSource> music = sound->bgmPlayer;
    auto state = [&] { return fmt::format("{} {:.1f}", music->clip.Name(), music->Volume()); };
    sound->Boss(true);
    EXPECT_EQ(state(), "boss 0.6");
    sound->Boss(false);
    sound->MinusBGM();
    // Long enough to show that the music goes on and that the lowered volume holds.
    world.RunFor(70);
    EXPECT_EQ(state(), "field 0.2");
    EXPECT_TRUE(music->IsPlaying());

    sound->MinusBGM();
    SetInfo::GameMusic(false);
    // With the music switched off, a fade may change the clip but not bring the volume back.
    sound->MinusBGM();
    world.RunFor(1);
    EXPECT_EQ(state(), "home 0.0");
    SetInfo::GameMusic(true);
    // No frame runs in between: the switch restores the full 0.6 at once.
    EXPECT_EQ(state(), "home 0.6");
}

}  // namespace
}  // namespace talvor
