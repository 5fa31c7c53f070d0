/*
 * Spawns the prototypes on the stage of their own scene and checks the rule that each follows, by
 * its state, its placing or its log. Exhibit starts the game at its first call and afterwards only
 * adds to the running scene, so one test can show several prototypes side by side. Some are driven
 * with the stick or a key, others by calling their methods directly.
 */
#include <set>

#include "tests/support/game_test.h"
#include "tools/prototypes/calculators.h"
#include "tools/prototypes/stand_ins.h"

namespace talvor {
namespace {

using testing::HasSubstr;

class PrototypesScene : public GameTest {
protected:
    /// Starts the scene for the first.
    void Exhibit(const std::string& name) {
        // The options have to be set before StartPlaying. Later calls skip this, or the game would
        // start anew and lose what is already on the stage.
        if (!started_) {
            options.scene = "Prototypes";
            options.gizmos = true;
            StartPlaying();
            started_ = true;
        }
        Spawn("Prototypes/" + name, FindObject("Stage"));
        Wait(0.1f);
    }

private:
    bool started_ = false;
};

TEST_F(PrototypesScene, StandInsFollowTheStickAndEachOther) {
    Exhibit("StandIns");
    Drive().Drag({360, 400}, {360, 500}, 0.8f);
    Wait(6);
    EXPECT_THAT(log.Text(), HasSubstr("OnTriggerEnter==>Plate"));
    EXPECT_EQ(FindComponent<EnemyTest>()->mStatus, EnemyTest::enemyStatus::attack);

    // By the stick's angle from his facing, towards his right: front up to 45 degrees, the sides up to 130.
    TP2& strafer = *FindComponent<TP2>();
    // Each limit is tried a tenth of a degree to either side, which leaves its exact value open.
    for (const auto& [degrees, marker] : {std::pair{0.0f, strafer.前},
                                          {-44.9f, strafer.前},
                                          {-45.1f, strafer.左},
                                          {-129.9f, strafer.左},
                                          {44.9f, strafer.前},
                                          {45.1f, strafer.右},
                                          {129.9f, strafer.右},
                                          {130.1f, strafer.后},
                                          {-130.1f, strafer.后}}) {
        // The angle is measured from his facing, so he is turned back before each case.
        strafer.Owner().Rotation({});
        // Zero degrees is straight up the stick and positive angles lie to the right: 90 would be
        // (1, 0).
        strafer.Move({std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)});
        EXPECT_TRUE(marker->Active()) << degrees;
    }
}

TEST_F(PrototypesScene, TheCalculatorPrintsPricesAndLaysOutBlades) {
    Exhibit("Calculators");
    const Object& moon = *FindObject("Moon");
    // The centre lies 1.2 units along the moon's own right, so the moon keeps that side turned to
    // it.
    EXPECT_NEAR(Dot(moon.Right(), moon.Parent()->Find("Centre")->Position() - moon.Position()), 1.2f, 0.01f);

    Drive().Key("q");
    EXPECT_THAT(log.Text(), HasSubstr("等级：3===>消耗：50==>：50"));

    TestAngle& tool = *FindComponent<TestAngle>();
    tool.BuildCompression();
    EXPECT_EQ(tool.objects.size(), 5);
    EXPECT_THAT(tool.sidddd, testing::Each(testing::FloatNear(2, 0.001f)));
    EXPECT_THAT(log.Text(), HasSubstr("查看角度<-10"));
    tool.TestBuildTalvor();
    EXPECT_EQ(tool.Owner().ChildCount(), 5 + 5 + 2 * 2);
    tool.te2();

    tool.type = Skilltype::吸血比例;  // Not a passive skill.
    // Such a skill has neither a price nor a value, and asking for them gives 0 instead of
    // failing.
    EXPECT_EQ(Vec2(tool.GetCoin(4), tool.GetValue(4)), Vec2(0, 0));
}

TEST_F(PrototypesScene, TheCurveTreesAndGrassFollowTheirRules) {
    Exhibit("Curve");
    const Test_DrawLine& curve = *FindComponent<Test_DrawLine>();
    ASSERT_EQ(curve.line_pointList.size(), 60);
    EXPECT_LT(Distance(curve.line_pointList[0], curve.points->Child(0).Position()), 1e-4f) << "from the first point";
    std::set<float> visited;
    // The x alone tells the points apart. At one point a frame, 300 frames are enough for five
    // rounds of 59.
    for (int frame = 0; frame < 300; ++frame, Wait(Clock::kFrameSeconds)) visited.insert(curve.ball->LocalPosition().x);
    EXPECT_EQ(visited.size(), 59) << "every point but the first, round and round";

    Exhibit("StandIns");
    const auto tilt = [](const char* tree) { return FindObject(tree)->EulerAngles().x; };
    EXPECT_NEAR(tilt("LeaningTree"), 15, 0.01f) << "the hero is in front of it";
    Drive().Place(FindObject("LeaningTree")->Position() + kForward * 20.0f);
    Wait(0.1f);
    EXPECT_NEAR(tilt("LeaningTree"), 25, 0.01f);

    Exhibit("GrassField");
    Object& field = FindComponent<TestGrass>()->Grow();
    // The tufts take the four quarters in turn. The second bit of k makes x negative and the first
    // makes z negative: 0 is (+, +), 1 is (+, -), 2 is (-, +), 3 is (-, -), and 4 starts again.
    for (int k = 0; k < field.ChildCount(); ++k) {
        const Vec3 at = field.Child(k).LocalPosition();
        EXPECT_EQ(Vec2(at.x < 0, at.z < 0), Vec2(k & 2 ? 1 : 0, k & 1 ? 1 : 0)) << k;
    }
}

}  // namespace
}  // namespace talvor
