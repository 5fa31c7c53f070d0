/*
 * Tests sound playback with and without an output device. Without one, a source keeps its place by
 * the frames that are run; with SDL's disk driver, the mixed output goes to a file and the test
 * looks for sound in its bytes. The driver is chosen through environment variables, which must be
 * set before AudioDevice is created.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

class AudioTest : public WorldTest {
protected:
    void TearDown() override {
        // The variable belongs to the whole process, so it is cleared here, where it also happens
        // after a failed assertion.
        unsetenv("SDL_AUDIODRIVER");
        WorldTest::TearDown();
    }
    Ref<AudioSource> Source() { return NewObject("source")->Add<AudioSource>(); }
};

TEST_F(AudioTest, PlayingFollowsTheGamesRealTimeWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice device;
    EXPECT_FALSE(AudioDevice::Current());
    EXPECT_FLOAT_EQ(Load<Sound>("sounds/field")->length, 64);
    const Asset<Sound> click = Load<Sound>("sounds/ui_click");
    EXPECT_NEAR(click->length, 0.08f, 0.02f);

    Ref<AudioSource> once = Source(), looping = Source();
    looping->loop = true;
    once->Play(click);
    looping->Play(click);
    // Sounds go on while the game's time stands still. The click lasts 0.06 to 0.1 s: three frames
    // are 0.05 s, and seven are about 0.12 s.
    Clock::TimeScale(0);
    RunFrames(3);
    EXPECT_TRUE(once->IsPlaying());
    RunFrames(4);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    looping->Owner().Active(false);
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioTest, ABrokenFileIsNamed) {
    Resources::Provide("sounds/test_cut.wav", "RIFF....WAVEfmt ");
    Resources::Provide("sounds/test_noise.ogg", "not a sound");
    EXPECT_THROW(*Load<Sound>("sounds/test_cut"), DataError);
    EXPECT_THROW(*Load<Sound>("sounds/test_noise"), DataError);
}

TEST_F(AudioTest, TheDeviceSoundsUnlessMutedSuspendedOrStopped) {
    // The process number keeps test processes that run side by side from sharing a recording.
    const std::string recording = testing::TempDir() + "talvor-audio-" + std::to_string(getpid());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    AudioDevice device;
    ASSERT_TRUE(AudioDevice::Current());
    auto soundsNow = [&] {
        constexpr size_t kInFlight = 32768, kListened = 65536;
        // Bytes already on their way were mixed before the latest change, so the first 32768 new
        // ones are skipped and the next 65536 examined. The wait for them ends after 5000 pauses
        // of 2 ms, at least ten seconds.
        const size_t from = std::filesystem::file_size(recording) + kInFlight;
        for (int wait = 0; wait < 5000 && std::filesystem::file_size(recording) < from + kListened; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::string samples(kListened, 0);
        std::ifstream(recording, std::ios::binary).seekg(from).read(samples.data(), kListened);
        return samples.find_first_not_of('\0') != samples.npos;
    };

    for (const char* name : {"sounds/home", "sounds/ui_click"}) {
        SCOPED_TRACE(name);
        Ref<AudioSource> source = Source();
        // Without the loop, the short click would end before the listening does.
        source->loop = true;
        source->Play(Load<Sound>(name));
        EXPECT_TRUE(soundsNow());
        Audio::MasterVolume(0);
        EXPECT_FALSE(soundsNow());
        // The volume comes back before the focus goes, so the next silence can be due to the focus
        // alone.
        Audio::MasterVolume(1);
        world.Focus(false);
        EXPECT_FALSE(soundsNow());
        world.Focus(true);
        EXPECT_TRUE(soundsNow());
        // This also keeps the first sound out of the second round.
        source->Enabled(false);
        EXPECT_FALSE(soundsNow());
    }
    std::filesystem::remove(recording);
}

}  // namespace
}  // namespace engine
