/*
 * Checks curves, particles, flip-books, moving props, posed figures and touches by stepping a
 * small test world and reading positions and pictures. Most tests spawn a prototype, run a set
 * number of frames or seconds, and compare. The expected figures belong to those frame counts and
 * to the prototypes' own settings, so a change to one calls for a change to the other.
 */
#include "core/effects/bezier_demo.h"
#include "core/effects/bezier_utils.h"
#include "core/effects/motion_effects.h"
#include "core/effects/particle_target_move.h"
#include "core/effects/touch.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/input.h"
#include "engine/ui/image.h"
#include "tests/support/near.h"
#include "tests/support/world_test.h"

namespace talvor {
namespace {

using testing::ElementsAre;
using EffectsTest = WorldTest;

TEST_F(EffectsTest, BezierListsLeaveOutTheStartAndEveryDegreeAgrees) {
    const Vec3 a(0, 0, 0), b(1, 2, 0), c(2, 0, 0), d(3, 1, 5);
    // Four steps sample the curve at 0.25, 0.5, 0.75 and 1. At 0.25 the y is 2 * 0.25 * 0.75 * 2 =
    // 0.75; the start is left out and the end included.
    EXPECT_THAT(BezierUtils::GetCubicBeizerList(a, b, c, 4),
                ElementsAre(IsAt(0.5, 0.75, 0), IsAt(1, 1, 0), IsAt(1.5, 0.75, 0), IsAt(2, 0, 0)));
    EXPECT_THAT(BezierUtils::GetLineBeizerList(a, b, 2), ElementsAre(IsAt(0.5, 1, 0), IsAt(1, 2, 0)));
    EXPECT_EQ(BezierUtils::GetPowerBeizerList(std::vector{a, b, c, d}, 4),
              BezierUtils::GetThreePowerBeizerList(a, b, c, d, 4));
    // A single point is its own curve, and no points at all give zero.
    EXPECT_EQ(BezierUtils::Bezier(std::vector{d}, 1), d);
    EXPECT_EQ(BezierUtils::Bezier({}, 0.5f), kZero);
}

TEST_F(EffectsTest, ABezierMoverGoesThereAndBackAtAnySpeed) {
    for (float speed : {4.0f, 40.0f}) {
        Ref<BezierMove> mover = Spawn("Prototypes/BezierDemo")->GetInChildren<BezierMove>();
        mover->moveSpeed = speed;
        bool arrived = false, returned = false;
        for (int frame = 0; frame < 400; ++frame) {
            RunFrames(1);
            arrived |= mover->Position().z > 3.5f;
            // The return counts only after an arrival, so a mover that merely starts at the near
            // end does not pass.
            returned |= arrived && mover->Position().z < -2.5f;
        }
        EXPECT_TRUE(returned) << speed;
    }
}

TEST_F(EffectsTest, ParticlesHangThenVanishIntoTheirTargetLongBeforeTheirLifeEnds) {
    Ref<Particles> sparks = Spawn("Prototypes/ParticleTargetMove")->GetInChildren<Particles>();
    Input::PostKey("e", true);
    world.RunFor(1);
    ASSERT_EQ(sparks->Count(), 10);
    // After one second the sparks still hang on the near side; by 3.6 seconds all must be gone.
    EXPECT_LT(sparks->PositionOf(0).x, 0);
    world.RunFor(2.6f);
    EXPECT_EQ(sparks->Count(), 0);
}

TEST_F(EffectsTest, FlipBooksWalkTheirPicturesAndStartAgain) {
    Ref<Object> books = Spawn("Prototypes/FlipBooks");
    RunFrames(3);
    std::vector<Vec3> offsets;
    // Samples lie six frames apart, one picture each, and begin three frames in to stay clear of
    // the changes. The sheet has four columns and two rows: picture 5 is column 1 of row 1, hence
    // (0.25, 0.5), and picture 8 is the first again.
    for (int i = 0; i < 9; ++i, RunFrames(6))
        offsets.push_back(books->Find("Grid")->Get<Renderer>()->Parameter("_MainTex"));
    EXPECT_THAT(offsets[3], IsAt(0.75, 0, 0));
    EXPECT_THAT(offsets[5], IsAt(0.25, 0.5, 0));
    EXPECT_THAT(offsets[8], IsAt(0, 0, 0));

    RunFrames(20);
    EXPECT_EQ(books->Find("Sprites")->Get<SpriteRenderer>()->sprite.Name(), "flame");
    EXPECT_EQ(books->GetInChildren<Image>()->sprite.Name(), "drop");
}

TEST_F(EffectsTest, PropsScrollGrowWatchAndFly) {
    Ref<Object> camera = NewObject("Camera")->Add<Camera>()->Owner();
    // Placed before the props spawn, so that the watcher has a camera to turn towards.
    camera->Position({10, 2, 3});
    Ref<Object> props = Spawn("Prototypes/MotionEffects");
    EXPECT_EQ(props->Find("Bush")->Scale().x, 0);
    props->GetInChildren<MoveT>()->Fire();
    RunFrames(60);
    EXPECT_THAT(props->Find("Dart")->Position(), IsAt(0, 1, 3));
    EXPECT_EQ(props->Find("Bush")->Scale().x, 1.2f);
    EXPECT_THAT(props->Find("Watcher")->Forward(), IsAt(1, 0, 0));
    // By frame 500 the dart must have removed itself.
    RunFrames(440);
    EXPECT_THAT(props->Find("Cloud")->Position(), IsAt(-6, 5, 6));
    EXPECT_FALSE(props->Find("Dart"));
}

TEST_F(EffectsTest, ASpinnerTumblesPastTheVertical) {
    Ref<Object> wheel = Spawn(Define("AutoRota: {speed: [6, 0, 0]}"));
    // Six degrees in each of 45 frames make 270, which takes the wheel past the vertical and
    // leaves it facing up.
    RunFrames(45);
    EXPECT_THAT(wheel->Forward(), IsAt(0, 1, 0));
}

TEST_F(EffectsTest, FiguresFollowTheirGuidesAndGoals) {
    Ref<Object> figure = Spawn("Prototypes/BoneTool");
    Ref<Animator> orc = Spawn("Prototypes/IK")->Get<Animator>();
    RunFrames(30);
    const Vec3 hand = figure->Find("Guide/L/Elbow/Hand")->Position();
    EXPECT_THAT(figure->Find("Puppet/L/Elbow/Hand")->Position(), IsAt(hand.x, hand.y, hand.z));
    EXPECT_EQ(figure->Find("TagL")->Position(), hand);
    // The left shin must be raised clearly above the right one.
    EXPECT_GT(orc->BoneMatrix("ShinL")[3].y, orc->BoneMatrix("ShinR")[3].y + 0.1f);
}

TEST_F(EffectsTest, ATouchCountsOnlyOffTheInterface) {
    Spawn(Define("{Canvas: {}, children: {Plate: {Rect: {size: [100, 100]}, Image: {}}}}"));
    Input::PostPointer({PointerEvent::Kind::Press, 0, Screen::Size() / 2.0f});
    RunFrames(1);
    EXPECT_FALSE(Touch::IsTouch());
    // The pointer is still down from the press on the plate. Moving it off the plate is enough to
    // make it count.
    Input::PostPointer({PointerEvent::Kind::Move, 0, {10, 10}});
    RunFrames(1);
    EXPECT_TRUE(Touch::IsTouch());
}

}  // namespace
}  // namespace talvor
