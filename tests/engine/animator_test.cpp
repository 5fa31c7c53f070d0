/*
 * Tests Animator, its state machines, Keyframes and Curve on a small rig built in code. Start
 * spawns the rig under a root whose EventListener notes the messages sent from below, RunFrames
 * moves time on, and the checks compare bone positions, state names and the messages heard. Thirty
 * frames make half a second, so positions can be worked out from the clips, which last one second.
 * Bone matrices are relative to the animated object, while goals are given in world space.
 */
#include "engine/anim/animator.h"

#include "engine/anim/keyframes.h"
#include "engine/anim/state_machine.h"
#include "tests/support/glb_file.h"
#include "tests/support/near.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Notes each message as "name argument".
class EventListener : public Behaviour {
public:
    void OnMessage(Message& message) override {
        const int* argument = std::get_if<int>(&message.argument);
        heard.push_back(std::string(message.name) + (argument ? fmt::format(" {}", *argument) : ""));
        // This runs after the message has been noted, so an event stays in the list even when the
        // reaction switches its sender off.
        if (react) react();
    }

    std::vector<std::string> heard;
    std::function<void()> react;
};
ENGINE_COMPONENT(EventListener);

// Hips at y = 1 carry a chest with a head, and a leg. Each clip lasts 1 s. "Run" takes hips and chest from z = 0 to 1;
// "Attack" and "AttackLight" hold both at z = 4.
std::string Rig() {
    // Doubled braces are literal ones for fmt. The arguments hips and chest are accessor numbers,
    // which follow the order of the calls below: 0 is the mesh, 1 the key times, 2 the path of
    // Run, 3 the fixed place of the attacks and 4 a scale of 1.
    const auto clip = [](const char* name, int hips, int chest) {
        return fmt::format(
            R"({{"name":"{}","samplers":[{{"input":1,"output":{}}},{{"input":1,"output":{}}}],"channels":[
            {{"sampler":0,"target":{{"node":0,"path":"translation"}}}},
            {{"sampler":1,"target":{{"node":1,"path":"translation"}}}}]}})",
            name, hips, chest);
    };
    // Translations are relative to the parent, so the rest heights are 1 for Hips, 2 for Chest and
    // 3 for Head. A clip that puts Hips and Chest both at z = 4 therefore carries the chest to z =
    // 8. Still scales its nodes by 1, which names Head, LegL and ShinL in an animation without
    // moving them.
    return GlbFile()
        .Floats("VEC3", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0})
        .Floats("SCALAR", 2, {0, 1})
        .Floats("VEC3", 2, {0, 1, 0, 0, 1, 1})
        .Floats("VEC3", 2, {0, 1, 4, 0, 1, 4})
        .Floats("VEC3", 2, {1, 1, 1, 1, 1, 1})
        .Bytes(R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],
            "nodes":[{"name":"Hips","translation":[0,1,0],"mesh":0,"children":[1,3]},
                     {"name":"Chest","translation":[0,1,0],"children":[2]},{"name":"Head","translation":[0,1,0]},
                     {"name":"LegL","children":[4]},{"name":"ShinL","translation":[0,-0.5,0]}],
            "animations":[{"name":"Still","samplers":[{"input":1,"output":4}],"channels":[
                {"sampler":0,"target":{"node":2,"path":"scale"}},{"sampler":0,"target":{"node":3,"path":"scale"}},
                {"sampler":0,"target":{"node":4,"path":"scale"}}]},)" +
               clip("Run", 2, 2) + "," + clip("Attack", 3, 3) + "," + clip("AttackLight", 3, 3) + "]");
}

struct AnimatorTest : WorldTest {
    static std::string Machine(std::string yaml) {
        // A new number for each machine keeps one test's text from replacing another's under the
        // same path.
        static int count = 0;
        const std::string path = fmt::format("Test/Machine{}", ++count);
        Resources::Provide("animators/" + path + ".yaml", std::move(yaml));
        return path;
    }
    void Start(const std::string& machine) {
        // The model must be provided before Spawn, since the template names it.
        Resources::Provide("models/Test/Rig.glb", Rig());
        root = Spawn(Define(fmt::format(R"(
EventListener: {{}}
children:
  Body:
    MeshRenderer: {{model: Test/Rig}}
    Animator: {{machine: {}}}
    children:
      Hat: {{BoneSocket: {{bone: Head, offset: [0, 0.5, 0]}}}})",
                                        machine)));
        animator = root->GetInChildren<Animator>();
        listener = root->Get<EventListener>();
    }
    Vec3 BoneAt(std::string_view bone) { return animator->BoneMatrix(bone)[3]; }
    // Taking the list also empties it, so each call returns what came since the last one.
    std::vector<std::string> Heard() { return std::exchange(listener->heard, {}); }

    Ref<Object> root;
    Ref<Animator> animator;
    Ref<EventListener> listener;
};

TEST_F(AnimatorTest, AMonsterRunsStrikesReturnsAndStaysDead) {
    Start("Monster");
    animator->SetBool("Run", true);
    RunFrames(31);
    EXPECT_THAT(BoneAt("Hips"), IsAt(0, 1, 0.5));

    animator->SetBool("Run", false);
    // The strike is over before 60 frames have passed: it still shows after 50 and has given way
    // to Idle after 60.
    animator->SetTrigger("Attack");
    RunFrames(50);
    EXPECT_EQ(animator->State(), "Attack");
    RunFrames(10);
    EXPECT_EQ(animator->State(), "Idle");

    animator->SetTrigger("Attack");
    // With both triggers set, Die wins, and the Attack trigger does not pull the monster out of it
    // later. Rebind is what brings it back to Idle.
    animator->SetTrigger("Die");
    RunFrames(200);
    EXPECT_EQ(animator->State(), "Die");
    animator->Rebind();
    RunFrames(2);
    EXPECT_EQ(animator->State(), "Idle");
}

TEST_F(AnimatorTest, TheHeroStrikesWithOneLayerAtHisAttackSpeedWhileHisLegsKeepTheirOwnClip) {
    Start("Hero");
    animator->LayerWeight(1, 1);
    animator->SetFloat("AttackSpeed", 2);
    animator->SetBool("Attack", true);
    // At speed 2 a strike of one second takes half a second, so one second holds two strikes with
    // two events each.
    RunFrames(61);
    EXPECT_THAT(Heard(), ElementsAre("AttackAnim 0", "AttackAnim 1", "AttackAnim 0", "AttackAnim 1"));
    EXPECT_THAT(BoneAt("Hips"), IsAt(0, 1, 0));
    // The layer moves the chest but not the hips, so z is 4 and not 8. The height is 3 for Head
    // plus the socket's offset of 0.5.
    EXPECT_THAT(root->Find("Body/Hat")->Position(), IsAt(0, 3.5, 4));

    // The third strike is about a third through when it is called off, and neither of its events
    // is sent.
    RunFrames(10);
    animator->SetBool("Attack", false);
    RunFrames(60);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(BoneAt("Chest"), IsAt(0, 2, 0));
}

// Lean 0.25 lies between the motions at 0 and 1, so Attack has a share of 0.25 and the hips come
// to 4 * 0.25 = 1. Halfway through the fade of one second they are at 0.5. A clip that the model
// lacks leaves the rest pose, and in a list the next name is tried. Run has no share at this Lean,
// so Far is not sent.
TEST_F(AnimatorTest, CrossFadesAndBlendsMixPosesAndOnlyAudibleMotionsSendEvents) {
    Start(Machine(R"(
parameters: {Lean: 0.25}
layers:
  - states:
      Idle: {clip: Missing}
      Mix:
        blend: Lean
        loop: true
        motions:
          - {at: 0, clip: Missing}
          - {at: 1, clip: [Missing, Attack], events: [{at: 0.6, send: Near}]}
          - {at: 2, clip: Run, events: [{at: 0.6, send: Far}]})"));
    float weight = 0;
    // The weight is read inside the event. It is the motion's share in the blend, 0.25, even
    // though the fade is not yet complete at that point.
    listener->react = [&] { weight = animator->EventWeight(); };
    animator->Play("Mix", 1);
    RunFrames(30);
    EXPECT_THAT(BoneAt("Hips"), IsAt(0, 1, 0.5));
    RunFrames(30);
    EXPECT_THAT(BoneAt("Hips"), IsAt(0, 1, 1));
    EXPECT_THAT(Heard(), ElementsAre("Near"));
    EXPECT_FLOAT_EQ(weight, 0.25f);
}

TEST_F(AnimatorTest, ALoopLeavesAtItsNextExitTimeNotAtOneAlreadyPassed) {
    Start(Machine(R"(
parameters: {Rate: 1}
layers:
  - states: {Run: {clip: Run, loop: true}, End: {events: [{at: 0, send: Began}, {at: 1, send: Ended}]}}
    transitions: [{from: Run, to: End, when: Rate > 1.5, exit: 0.5}])"));
    // After 100 frames the loop is at 1.67 s, past the exit at 1.5 s, when the condition comes
    // true. After 145 frames it is at 2.42 s and must still be running; the next exit is at 2.5 s.
    RunFrames(100);
    animator->SetFloat("Rate", 2);
    RunFrames(45);
    EXPECT_EQ(animator->State(), "Run");
    RunFrames(200);
    EXPECT_THAT(Heard(), ElementsAre("Began", "Ended"));
}

TEST_F(AnimatorTest, SlowedItLagsDisabledItHoldsAndDeactivatedItStartsOver) {
    Start("Monster");
    animator->SetBool("Run", true);
    animator->Play("Run", 0);
    // Half speed for 30 frames covers a quarter of Run, so z is 0.25. The 30 frames while disabled
    // add nothing.
    animator->Speed(0.5f);
    RunFrames(30);
    animator->Enabled(false);
    RunFrames(30);
    EXPECT_THAT(BoneAt("Hips"), IsAt(0, 1, 0.25));

    animator->Enabled(true);
    root->Active(false);
    root->Active(true);
    RunFrames(2);
    EXPECT_EQ(animator->State(), "Idle");
}

// Both events fall due at the same time. Once the first has switched the object off, the second
// must not be sent.
TEST_F(AnimatorTest, AListenerMayDeactivateTheAnimatorInItsEvent) {
    Start(Machine("layers: [{states: {A: {events: [{at: 0.1, send: First}, {at: 0.1, send: Second}]}}}]"));
    listener->react = [&] { animator->Owner().Active(false); };
    RunFrames(30);
    EXPECT_THAT(Heard(), ElementsAre("First"));
}

TEST_F(AnimatorTest, GoalsTurnTheHeadAndPlaceTheFootForOneFrame) {
    Start("Monster");
    root->Position({10, 0, 0});
    // The head is at (10, 3, 0) in the world, so the goal lies in the direction (1, 0, 1), whose
    // length is the square root of 2. The zero in the fourth place turns the vector without moving
    // it.
    animator->LookAt({11, 3, 1});
    animator->FootGoal(Animator::Foot::Left, {10, 0.4f, 0}, {});
    EXPECT_THAT(animator->BoneMatrix("Head") * Vec4(0, 0, std::sqrt(2.0f), 0), IsAt(1, 0, 1));
    // Thigh and shin are 0.5 long each, and the foot goal is 0.6 below the hip. The knee sits
    // halfway down at 1 - 0.3 = 0.7, and comes forward by the root of 0.25 - 0.09, which is 0.4.
    EXPECT_THAT(BoneAt("ShinL"), IsAt(0, 0.7, 0.4));
    EXPECT_THAT(animator->BoneMatrix("ShinL") * Vec4(0, -0.5f, 0, 1), IsAt(0, 0.4, 0));
    // One frame without new goals straightens the leg again, so a caller has to set them anew for
    // each frame.
    RunFrames(1);
    EXPECT_THAT(BoneAt("ShinL"), IsAt(0, 0.5, 0));
}

TEST_F(AnimatorTest, AnOutfitFollowsBonesByName) {
    Start("Monster");
    animator->Play("Attack", 0);
    Model outfit;
    // The rig has no Tassel, so that bone goes along with its parent, Chest. No frame is run after
    // Play: the matrices are worked out when asked for.
    outfit.bones = {{.name = "Chest"}, {.name = "Tassel", .parent = 0}};
    for (const Mat4& matrix : animator->SkinMatrices(outfit)) EXPECT_THAT(matrix[3], IsAt(0, 2, 8));
}

// Each broken line is the third of its text, which is why the message must contain ".yaml:3". A
// wrong name in the machine's text is a DataError, one passed in by code a Fault.
TEST_F(AnimatorTest, MistakesNameTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"    transitions: [{from: A, to: B, exit: 1}]", "unknown state \"B\""},
        {"    transitions: [{from: A, to: A, when: Go}]", "unknown parameter \"Go\""},
        {"    transitions: [{from: A, to: A}]", "needs \"when\" or \"exit\""},
        {"    masks: [Chest]", "unknown key"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { StateMachine::LoadFrom(Machine("layers:\n  - states: {A: {}}\n" + broken.first)); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(".yaml:3"), HasSubstr(broken.second))));
    }
    Start("Monster");
    EXPECT_THROW(animator->SetBool("Walk", true), Fault);
    EXPECT_THROW(animator->Play("Walk"), Fault);
}

TEST_F(AnimatorTest, KeyframesPlayOnEachActivationAndTellTheirEndOnce) {
    root = Spawn(Define(R"(
EventListener: {}
children:
  Box:
    Keyframes:
      send: Opened
      tracks:
        - {property: Y, curve: [[0, 0], [1, 2]]}
        - {target: Glow, property: Shown, curve: [[0.6, 0], [0.7, 1]]}
    children: {Glow: {}})"));
    listener = root->Get<EventListener>();
    // The second round finds the same values as the first, so activation starts the tracks over.
    // Running well past the end still gives one Opened per round.
    for (int round = 0; round < 2; ++round) {
        RunFrames(30);
        EXPECT_THAT(root->Child(0).Position(), IsAt(0, 1, 0));
        EXPECT_FALSE(root->Find("Box/Glow")->Active());
        RunFrames(120);
        EXPECT_TRUE(root->Find("Box/Glow")->Active());
        EXPECT_THAT(Heard(), ElementsAre("Opened"));
        root->Active(false);
        root->Active(true);
    }
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndLevelsOffOutside) {
    const Curve curve{{0, 0}, {0.1f, 0.9f}, {0.8f, 1}, {1, 0.5f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 0.5f);
    // The small excess allows for rounding; a curve that overshot its key of 1 at 0.8 would fail
    // here.
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.0001f);
    // The third number of a key is its slope. With level ends, a quarter of the way gives 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(Curve({{0, 0, 0}, {2, 1, 0}}).Evaluate(0.5f), 0.15625f);
}

}  // namespace
}  // namespace engine
