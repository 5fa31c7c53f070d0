/*
 * Checks contacts, shape tests, queries, the character controller and agents against distances
 * worked out by hand. The fixture's helpers build a small world and put a recorder on each object
 * they make, which notes contact events as text. Contacts are found in steps, so a test first
 * changes positions and then calls Heard, which runs frames and hands over what came in. Queries
 * and controller moves act at once, with no frame in between, while agents are corrected when a
 * frame runs.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/nav_agent.h"
#include "tests/support/near.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactRecorder : public Behaviour {
public:
    void OnContactEnter(Collider& other) override {
        heard.push_back("+" + other.Owner().Name());
        // Runs after the name is stored, because the callback may destroy or switch off an object
        // that takes part in this contact.
        if (onEnter) onEnter();
    }
    void OnContactLeave(Collider& other) override { heard.push_back("-" + other.Owner().Name()); }

    std::vector<std::string> heard;
    std::function<void()> onEnter;
};
ENGINE_COMPONENT(ContactRecorder);

class PhysicsTest : public WorldTest {
protected:
    // Position and layer are set before the component is added, so a collider starts out in its
    // final place and on its final layer.
    template <class T>
    Ref<T> Make(std::string name, Vec3 position, std::string_view layer = "Default") {
        Ref<Object> object = NewObject(std::move(name));
        object->Position(position);
        object->Layer(layer);
        object->Add<ContactRecorder>();
        return object->Add<T>();
    }
    // The tests rely on two balls touching up to a centre distance of 1, which is a radius of 0.5
    // each.
    Ref<SphereCollider> Ball(std::string name, Vec3 position = {}, std::string_view layer = "Default") {
        auto ball = Make<SphereCollider>(std::move(name), position, layer);
        ball->Trigger(true);
        return ball;
    }
    Ref<BoxCollider> Block(Vec3 centre, Vec3 size, Vec3 angles = {}) {
        auto block = Make<BoxCollider>("block", centre);
        block->Size(size);
        block->Owner().EulerAngles(angles);
        return block;
    }
    // The top face lies at y = 0 and the edges at 22 in x and z, numbers that the controller and
    // agent tests count on.
    void Floor() { Block({0, -0.5f, 0}, {44, 1, 44}); }
    // The centre is raised by one unit so that Position is the point at the feet: a hero standing
    // on the floor has y = 0.
    Ref<CharacterController> Hero(Vec3 position = {}) {
        auto hero = Make<CharacterController>("hero", position);
        hero->Centre(kUp);
        return hero;
    }
    // Makes 60 moves for each second without running a frame, so 0.5 seconds are 30 calls and no
    // contact events arise meanwhile.
    void Walk(Ref<CharacterController> hero, Vec3 velocity, float seconds) {
        for (int i = 0; i < seconds * 60; ++i) hero->SimpleMove(velocity);
    }
    /// What its object has heard since the last time, after at least one more step.
    std::vector<std::string> Heard(Ref<Component> listener) {
        // A step lasts 0.02 s and a frame 1/60 s, so one frame in six has no step, but two in a
        // row hold at least one.
        RunFrames(2);
        // Emptying the list makes each call report just the events since the one before.
        return std::exchange(listener->Get<ContactRecorder>()->heard, {});
    }
};

MATCHER_P3(IsAbout, x, y, z, "") {
    return Distance(arg, Vec3(x, y, z)) < 0.02f;
}

TEST_F(PhysicsTest, BothSidesHearEnterAndLeaveOnceEvenWhenDisabled) {
    auto a = Ball("a"), b = Ball("b", {3, 0, 0});
    a->Get<ContactRecorder>()->Enabled(false);
    EXPECT_THAT(Heard(a), IsEmpty());
    b->Position({0.9f, 0, 0});
    EXPECT_THAT(Heard(a), ElementsAre("+b"));
    b->Position({0.5f, 0, 0});
    Ball("far", {50, 0, 0});
    EXPECT_THAT(Heard(a), IsEmpty());
    Ball("farther", {60, 0, 0});
    EXPECT_THAT(Heard(a), IsEmpty());
    // The distance is now about 1.13, so the balls are apart although they still overlap on each
    // axis taken alone. A test of bounding boxes would miss this leave.
    b->Position({0.8f, 0.8f, 0});
    EXPECT_THAT(Heard(a), ElementsAre("-b"));
    EXPECT_THAT(Heard(b), ElementsAre("+a", "-a"));
}

// Two solid colliders that overlap stay silent. Turning one into a trigger starts the contact
// without anything having moved.
TEST_F(PhysicsTest, SolidsHaveNoContactUntilOneBecomesATrigger) {
    auto hero = Hero();
    auto door = Block({}, {4, 4, 4});
    EXPECT_THAT(Heard(hero), IsEmpty());
    door->Trigger(true);
    EXPECT_THAT(Heard(hero), ElementsAre("+block"));
}

TEST_F(PhysicsTest, SwitchingOffSendsNoLeaveAndSwitchingOnEntersAnew) {
    auto hero = Ball("hero"), beam = Ball("beam");
    EXPECT_THAT(Heard(hero), ElementsAre("+beam"));
    // Off and on again between two steps still counts as a fresh contact: the hero hears a second
    // enter, and no leave before it.
    beam->Enabled(false);
    beam->Enabled(true);
    EXPECT_THAT(Heard(hero), ElementsAre("+beam"));
    beam->Owner().Active(false);
    beam->Position({0.1f, 0, 0});
    EXPECT_THAT(Heard(hero), IsEmpty());
    beam->Owner().Active(true);
    EXPECT_THAT(Heard(hero), ElementsAre("+beam"));
    Destroy(beam->Owner());
    RunFrames(2);
    hero->Position({9, 0, 0});
    EXPECT_THAT(Heard(hero), IsEmpty());
}

TEST_F(PhysicsTest, FollowsItsParentAndTouchesNothingAtZeroScale) {
    auto target = Ball("target", {5, 0, 0}), spike = Ball("spike");
    auto row = Make<ContactRecorder>("row", {});
    spike->Owner().Parent(row->Owner());
    // Contacts of the child's collider are also heard by the parent, which is why the row gets
    // "+target" at the end.
    spike->reportTo = row->Owner();
    row->Owner().Scale(0);
    row->Position({5, 0, 0});
    EXPECT_THAT(Heard(target), IsEmpty());
    row->Owner().Scale(1);
    EXPECT_THAT(Heard(target), ElementsAre("+spike"));
    EXPECT_THAT(Heard(row), ElementsAre("+target"));
}

// Both targets touch the shot in the same step. The second is nearer, 0.5 against 0.9, but the
// first was created earlier and is served first. Once the callback has switched off or destroyed
// the shot, its remaining contacts of that step must be dropped.
TEST_F(PhysicsTest, AShotThatEndsOnItsFirstContactHitsOnlyTheOldestTarget) {
    for (bool destroyed : {false, true}) {
        // The second round takes place 10 units higher, out of reach of the balls left by the
        // first.
        Vec3 here{0, destroyed ? 10 : 0, 0};
        auto first = Ball("first", here + kRight * 0.9f), second = Ball("second", here - kRight * 0.5f);
        auto shot = Ball("shot", here);
        shot->Get<ContactRecorder>()->onEnter = [=] {
            destroyed ? Destroy(shot->Owner()) : shot->Owner().Active(false);
        };
        EXPECT_THAT(Heard(first), ElementsAre("+shot"));
        EXPECT_THAT(Heard(second), IsEmpty());
    }
}

TEST_F(PhysicsTest, TheGamesMatrixLetsAShotPassItsShooterLootAndZones) {
    auto shot = Ball("shot", {}, "EnemyShot");
    Spawn("Core/LayerMatrix");
    for (const char* layer : {"Enemy", "Loot", "Zone", "Player", "Blade", "EnemyShot", "Default", "Wall"})
        Ball(layer, {}, layer);
    EXPECT_THAT(Heard(shot), ElementsAre("+Player", "+Wall"));
    // A new layer on an existing collider takes effect at the next step, so a pair that was
    // ignored until now enters.
    FindObject("Loot")->Layer("Tree");
    EXPECT_THAT(Heard(shot), ElementsAre("+Loot"));
}

// Compares a running balance of enters and leaves with a brute-force count, so one lost or doubled
// event shows up in that round or a later one.
TEST_F(PhysicsTest, AStirredCrowdAlwaysKnowsWhatItTouches) {
    std::vector<Ref<SphereCollider>> balls;
    std::vector<int> touching(40);
    auto anywhere = [] { return Vec3{Random::Value(), 0, Random::Value()} * 8.0f; };
    for (int i = 0; i < 40; ++i) balls.push_back(Ball("ball", anywhere()));
    for (int round = 0; round < 100; ++round) {
        for (auto& ball : balls)
            if (Random::Value() < 0.3f) ball->Position(MoveTowards(ball->Position(), anywhere(), round % 9 ? 0.2f : 9));
        for (int i = 0; i < 40; ++i) {
            // The first call runs the step that finds the changes. The other balls' events wait in
            // their recorders until their turn, as nothing moves within this loop.
            for (const std::string& event : Heard(balls[i])) touching[i] += event[0] == '+' ? 1 : -1;
            auto touches = [&](auto other) { return Distance(other->Position(), balls[i]->Position()) <= 1; };
            // The count includes the ball itself at distance 0, hence the minus one.
            ASSERT_EQ(touching[i], std::ranges::count_if(balls, touches) - 1) << "round " << round;
        }
    }
}

// The reach is the centre distance along x at which two shapes part. A ball gives 0.5, the cube 1,
// the cube turned by 45 degrees its half diagonal 1.414, an upright capsule 0.5 and a lying one 1
// + 0.5. So a lying capsule and the turned cube part at 1.5 + 1.414 = 2.914.
TEST(ShapeTest, TouchIsExactForEveryPairOfKinds) {
    auto capsule = [](Quat rotation) { return Shape{Shape::Kind::Capsule, {}, rotation, {0, 1, 0}, 0.5f}; };
    const Shape ball = Shape::Sphere({}, 0.5f), cube = Shape::Box({}, Vec3(2));
    const Shape turned = Shape::Box({}, Vec3(2), Euler(0, 45, 0)), lying = capsule(Euler(0, 0, 90));
    const struct {
        Shape a, b;
        float reach;
    } cases[] = {{ball, ball, 1},           {ball, turned, 1.914f},        {ball, lying, 2},
                 {capsule({}), cube, 1.5f}, {capsule({}), capsule({}), 1}, {turned, capsule({}), 1.914f},
                 {lying, turned, 2.914f},   {lying, capsule({}), 2},       {cube, turned, 2.414f}};
    for (auto [a, b, reach] : cases) {
        a.centre = {300, 0, -200};
        // Zero is the case without any direction between the centres, and the last two lie just
        // inside and just outside the reach.
        for (float apart : {0.0f, 0.1f, reach - 0.02f, reach + 0.02f}) {
            b.centre = a.centre + kRight * apart;
            EXPECT_EQ(Touch(a, b), apart < reach) << reach << " at " << apart;
            EXPECT_EQ(Touch(b, a), apart < reach) << reach << " at " << apart;
        }
        // Penetrate is tried with a shape other than a box as its first argument, so a box in b
        // changes places with a. If b is still a box, both are, and the pair is skipped.
        if (b.kind == Shape::Kind::Box) std::swap(a, b);
        if (b.kind == Shape::Kind::Box) continue;
        b.centre = a.centre + kRight * (reach - 0.1f);
        std::optional<Penetration> out = Penetrate(b, a);
        ASSERT_TRUE(out) << reach;
        // The shapes overlap by 0.1, and the result must push the first argument out of the
        // second, towards +x.
        EXPECT_THAT(out->normal * out->depth, IsAbout(0.1f, 0, 0)) << reach;
    }
}

TEST_F(PhysicsTest, QueriesSeeThisMomentAndKeepToTheirLayers) {
    auto near = Ball("near", {90, 0, 0}, "Enemy"), far = Ball("far", {10.4f, 0, 0}, "Enemy");
    Ball("corner", {9, 0, 9}, "Enemy");
    auto wall = Block({3, 0, 0}, {1, 4, 4});
    RunFrames(2);
    near->Position({6, 0, 0});
    // No frame has run since the near ball moved from 90 to 6. The far ball counts because its
    // surface begins at 10.4 - 0.5 = 9.9, while the one in the corner is about 12.7 away.
    EXPECT_THAT(Physics::OverlapSphere({}, 10, LayerBit("Enemy")), ElementsAre(near, far));

    std::optional<RayHit> hit = Physics::Raycast({}, kRight, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, Ref<Collider>(wall));
    EXPECT_THAT(hit->point, IsAbout(2.5f, 0, 0));
    EXPECT_THAT(hit->normal, IsAbout(-1, 0, 0));
    EXPECT_NEAR(Physics::Raycast({}, kRight, INFINITY, LayerBit("Enemy")).value().distance, 5.5f, 0.02f);
    // This ray starts inside the wall, which is passed over, so the first hit is the near ball at
    // 5.5 - 3 = 2.5.
    EXPECT_NEAR(Physics::Raycast({3, 0, 0}, kRight, 20).value().distance, 2.5f, 0.02f);
    EXPECT_FALSE(Physics::Raycast({}, kRight, 2));
}

TEST_F(PhysicsTest, TheControllerFallsLandsAndAcceptsBeingPlaced) {
    Floor();
    auto hero = Hero({0, 5, 0});
    Walk(hero, {}, 0.5f);
    // Half a second of fall covers about 1.25, which is half of 10 times 0.5 squared.
    EXPECT_NEAR(hero->Position().y, 3.75f, 0.1f);
    EXPECT_FALSE(hero->Grounded());
    Walk(hero, {}, 1);
    EXPECT_TRUE(hero->Grounded());
    hero->Position({7, -0.7f, 7});
    Walk(hero, {0, 0, 6}, 1);
    EXPECT_THAT(hero->Position(), IsAbout(7, 0, 13));
}

TEST_F(PhysicsTest, TheControllerSlidesAlongAWallOfManyBoxesAndStopsInItsCorner) {
    // Two floor boxes meet at x = 0, so the hero also crosses a seam in the ground while sliding.
    for (float x : {-11, 11}) Block({x, -0.5f, 0}, {22, 1, 44});
    for (float x = -8; x <= 8; x += 2) Block({x, 1, 2}, {2, 2, 1});
    Block({8, 1, 0}, {1, 2, 8});
    auto hero = Hero({-6, 0, 0});
    Walk(hero, {5, 0, 5}, 2);
    // The wall's face is at z = 1.5, so a hero of radius 0.5 stops at z = 1. Along x nothing is
    // lost: -6 + 5 * 2 = 4.
    EXPECT_THAT(hero->Position(), IsAbout(4, 0, 1));
    Walk(hero, {5, 0, 5}, 2);
    EXPECT_THAT(hero->Position(), IsAbout(7, 0, 1));
}

TEST_F(PhysicsTest, TheControllerCannotFlyThroughAThinWallButPassesTriggers) {
    Block({0, 1, 5}, {10, 10, 0.05f});
    Block({0, 1, 4}, {10, 10, 2})->Trigger(true);
    auto hero = Hero();
    hero->Move({0, 0, 30});
    // The face is at 5 - 0.025 and the radius takes another 0.5. One move of 30 must sweep its
    // path, or it would end far beyond the wall.
    EXPECT_THAT(hero->Position(), IsAbout(0, 0, 4.475f));
    EXPECT_THAT(Heard(hero), ElementsAre("+block"));
}

TEST_F(PhysicsTest, TheControllerClimbsStepsAndGentleSlopesOnly) {
    Floor();
    const struct {
        Vec3 size;
        float pitch;
        bool climbs;
    } cases[] = {
        {{4, 0.5f, 6}, 0, true}, {{4, 1.2f, 6}, 0, false}, {{4, 0.1f, 12}, -25, true}, {{4, 0.1f, 12}, -60, false}};
    for (auto [size, pitch, climbs] : cases) {
        auto obstacle = Block({0, 0, 5}, size, {pitch, 0, 0});
        auto hero = Hero();
        Walk(hero, {0, 0, 7}, 1);
        EXPECT_EQ(hero->Position().z > 6.5f, climbs) << size.y << " " << pitch;
        EXPECT_EQ(hero->Position().y > 0.1f, climbs) << size.y << " " << pitch;
        // Both are switched off so that the next case starts on an empty floor.
        obstacle->Enabled(false);
        hero->Enabled(false);
    }
}

TEST_F(PhysicsTest, AgentsThatWalkToOnePointKeepApartAndThenRest) {
    Floor();
    std::vector<Ref<NavAgent>> agents;
    // All start on the very same point, where no direction leads from one to another.
    for (int i = 0; i < 8; ++i) agents.push_back(Make<NavAgent>("walker", {5, 0, 5}));
    auto closest = [&] {
        float least = 99;
        for (auto& a : agents)
            for (auto& b : agents)
                if (a != b) least = std::min(least, Distance(a->Position(), b->Position()));
        return least;
    };
    for (int frame = 0; frame < 300; ++frame) {
        for (auto& agent : agents) agent->Position(MoveTowards(agent->Position(), kZero, 0.05f));
        RunFrames(1);
    }
    EXPECT_GT(closest(), 1);
    RunFrames(120);
    EXPECT_GT(closest(), 1.19f);
    const Vec3 resting = agents[0]->Position();
    RunFrames(10);
    // Exact equality is meant: agents at rest must not tremble, not even by a rounding error.
    EXPECT_EQ(agents[0]->Position(), resting);
}

TEST_F(PhysicsTest, AnAgentStaysOnItsFloorAndOutOfWallsButMayLeap) {
    Floor();
    Block({0, 1, 5}, {10, 2, 0.2f});
    Hero({2, 0, 2});
    auto agent = Make<NavAgent>("walker", {0, 0.4f, 0});
    auto goTo = [&](Vec3 wanted) {
        agent->Position(wanted);
        RunFrames(1);
        return agent->Position();
    };
    EXPECT_THAT(goTo({0, 0.4f, 0}), IsAbout(0, 0, 0));
    EXPECT_THAT(goTo({2, 0, 2}), IsAbout(2, 0, 2));
    // The wall's near face is at 4.9 and the agent keeps 0.6 away from it, although the wanted
    // place is on the other side.
    EXPECT_THAT(goTo({3, 0, 9}), IsAbout(3, 0, 4.3f));
    EXPECT_THAT(goTo({8, 5, 0}), IsAbout(8, 5, 0));
    // Beyond the floor's edge and below it, the agent is brought back to the nearest floor point
    // at x = 22.
    EXPECT_THAT(goTo({28, -1, 3}), IsAbout(22, 0, 3));
    agent->Warp({0, 0, 9});
    RunFrames(1);
    EXPECT_THAT(agent->Position(), IsAbout(0, 0, 9));
}

}  // namespace
}  // namespace engine
