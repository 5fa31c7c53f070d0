/*
 * Runs tweens frame by frame in a test world and checks values, callbacks and lifetimes. The
 * expected numbers count frames at 60 a second, so a tween of 0.1 seconds takes 6 frames. Most
 * tests share one box and a callback that counts its calls, which shows whether a tween finished,
 * was killed or lost its target.
 */
#include "engine/tween/tween.h"

#include "tests/support/near.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

class Courier : public Behaviour {
public:
    // Each await resumes once its tween is over, so two tweens of 0.5 seconds would take 60 frames
    // if both ran in full.
    Routine Deliver(Ref<Object> parcel) {
        co_await TweenPosition(parcel, kUp, 0.5f);
        co_await TweenScale(Owner(), 2, 0.5f).Then([this] { ++calls; });
        done = true;
    }

    int calls = 0;
    bool done = false;
};
ENGINE_COMPONENT(Courier);

struct TweenTest : WorldTest {
    Ref<Object> box = NewObject("Box");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST(Ease, EachRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring samples lie a thousandth apart, so even the steepest curve may move
            // only 0.05 between them.
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.05f) << ease;
        }
    }
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-3f);
    // 1 - cos(60 degrees) is one half.
    EXPECT_NEAR(Eased(Ease::InSine, 2.0f / 3), 0.5f, 1e-3f);
}

TEST_F(TweenTest, EasesOutFromTheValueItFindsAfterItsDelayAndEndsOnTime) {
    TweenPosition(box, Axis::X, 5, 0.2f).Delay(0.1f).Then(count);
    RunFrames(3);
    // Moved during the delay of 6 frames, so the tween must start from 1, not 0. After 12 frames
    // it is halfway through its own 12: easing out gives 0.75, and 1 + 4 * 0.75 = 4. Y is not
    // tweened and stays 7.
    box->Position({1, 7, 0});
    RunFrames(9);
    EXPECT_THAT(box->Position(), IsAt(4, 7, 0));
    RunFrames(5);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box->Position().x, 5);
}

TEST_F(TweenTest, OnlyRealTimeGoesOnWhileTheGameIsPausedEvenOnAnInactiveTarget) {
    Clock::TimeScale(0);
    box->Active(false);
    TweenScale(box, 2, 0.1f).RealTime();
    TweenPosition(box, kUp, 0.1f);
    RunFrames(10);
    EXPECT_THAT(box->Scale(), IsAt(2, 2, 2));
    EXPECT_THAT(box->Position(), IsAt(0, 0, 0));
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    float sawtooth = 0;
    const Tween endless =
        TweenValue(box, 0.0f, 1, 1, [&](float value) { sawtooth = value; }).With(Ease::Linear).Loops(Tween::kForever);
    TweenScale(box, 3, 1).With(Ease::Linear).Loops(2, Tween::Repeat::BackAndForth).Then(count);
    // 75 frames are 1.25 seconds: the sawtooth has restarted and stands at 0.25, while the scale
    // is a quarter of the way back from 3 to 1.
    RunFrames(75);
    EXPECT_NEAR(sawtooth, 0.25f, 1e-3f);
    EXPECT_NEAR(box->Scale().x, 2.5f, 1e-3f);
    RunFrames(200);
    EXPECT_EQ(box->Scale().x, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(endless.Playing());
}

TEST_F(TweenTest, KilledOrOrphanedItCallsNothing) {
    Ref<Object> other = NewObject("Other"), doomed = NewObject("Doomed");
    TweenScale(box, 2, 1).Then(count).Kill();
    TweenScale(other, 2, 1).Then(count);
    TweenScale(doomed, 2, 1).Then(count);
    // The callback belongs to the doomed object, so it is dropped with it, while the movement of
    // the box still finishes.
    TweenPosition(box, kUp, 1).Then(doomed, count);
    KillTweens(other);
    Destroy(doomed);
    RunFrames(70);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(box->Scale().x, 1);
    EXPECT_EQ(box->Position().y, 1);
}

TEST_F(TweenTest, AFaultEndsOnlyItsCallbackAndCallbacksMayStartAndKillTweens) {
    // The first callback faults on a null reference, and the second must run all the same. It
    // kills the box's movement before that has changed anything, then starts many tweens from
    // within a callback.
    TweenScale(box, 2, 0).Then([] { Ref<Object>()->Name(); }).Then([this] {
        KillTweens(box);
        for (int i = 0; i < 100; ++i) TweenScale(box, 3, 0).Then(count);
    });
    TweenPosition(box, kUp, 1);
    RunFrames(2);
    expectedFaults = 1;
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(box->Position().y, 0);
}

TEST_F(TweenTest, ARoutineWaitsForOneHoweverItEnds) {
    Ref<Courier> courier = NewObject("Courier")->Add<Courier>();
    courier->StartRoutine(&Courier::Deliver, box);
    // The first await ends with its target instead of running out its half second, so 35 frames
    // are enough for the rest.
    Destroy(box);
    RunFrames(25);
    EXPECT_FALSE(courier->done);
    RunFrames(10);
    EXPECT_TRUE(courier->done);
    EXPECT_EQ(courier->calls, 1);
}

}  // namespace
}  // namespace engine
