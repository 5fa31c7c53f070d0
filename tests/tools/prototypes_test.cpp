#include "tests/support/game_test.h"
#include "tools/prototypes/calculators.h"
#include "tools/prototypes/stand_ins.h"

namespace talvor {
namespace {

using testing::HasSubstr;

class PrototypesScene : public GameTest {
protected:
    void Exhibit(const std::string& name) {
        options.scene = "Prototypes";
        options.gizmos = true;
        StartPlaying();
        Spawn("Prototypes/" + name, FindObject("Stage"));
        Wait(0.1f);
    }
};

TEST_F(PrototypesScene, StandInsFollowTheStickAndEachOther) {
    Exhibit("StandIns");
    Drive().Drag({360, 400}, {360, 500}, 0.8f);
    Wait(6);
    EXPECT_THAT(log.Text(), HasSubstr("OnTriggerEnter==>Plate"));
    EXPECT_EQ(FindComponent<EnemyTest>()->mStatus, EnemyTest::enemyStatus::attack);

    // By the stick's angle from his facing, towards his right: front up to 45 degrees, the sides up to 130.
    TP2& strafer = *FindComponent<TP2>();
    for (const auto& [degrees, marker] : {std::pair{0.0f, strafer.前},
                                          {-44.9f, strafer.前},
                                          {-45.1f, strafer.左},
                                          {-129.9f, strafer.左},
                                          {44.9f, strafer.前},
                                          {45.1f, strafer.右},
                                          {129.9f, strafer.右},
                                          {130.1f, strafer.后},
                                          {-130.1f, strafer.后}}) {
        strafer.Owner().Rotation({});
        strafer.Move({std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)});
        EXPECT_TRUE(marker->Active()) << degrees;
    }
}

TEST_F(PrototypesScene, TheCalculatorPrintsPricesAndLaysOutBlades) {
    Exhibit("Calculators");
    const Object& moon = *FindObject("Moon");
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
}

}  // namespace
}  // namespace talvor
