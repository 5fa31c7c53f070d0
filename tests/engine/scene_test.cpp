/*
 * Checks the life of objects and behaviours: hooks, routines, timers, events, searches, templates,
 * scene changes, frame timing and input. Most tests build objects from short YAML texts or in
 * code, run a set number of frames, and then compare what small helper behaviours have gathered.
 * One of these writes hook names into a shared diary, another counts in steps of different size,
 * so that the total shows how far a routine came. Reading the diary empties it, so each comparison
 * covers the time since the last reading.
 */
#include <gmock/gmock.h>
#include <time.h>

#include "engine/scene/input.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// Writes every hook into one diary, and runs what a test gives it.
struct Diarist : Behaviour {
    static inline std::string diary;
    // Registers the diary to be reset whenever a new World begins, so no text passes from one test
    // to the next.
    RUN_STATICS(diary);

    std::string label;
    Ref<Object> friendOf;
    std::vector<Ref<Diarist>> others;
    // Fields listed here can be set by name in a template. A copy also redirects handles found in
    // them to its own objects.
    FIELDS(label, friendOf, others);
    std::function<void()> eachFrame;

    // The label goes in front of the hook's name, so "a-" gives "a-create", and a space ends each
    // entry.
    void Note(std::string_view what) { diary += fmt::format("{}{} ", label, what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFirstFrame() override { Note("first"); }
    void OnStep() override { Note("step"); }
    // A given function takes the place of the "frame" entry and does not add to it.
    void OnFrame() override { eachFrame ? eachFrame() : Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};
ENGINE_COMPONENT(Diarist);

struct SeniorDiarist : Diarist {
    int years_ = 0;
    // The fields of the base stay available: templates set label and years side by side.
    FIELDS(years_);
};
ENGINE_COMPONENT(SeniorDiarist);

struct Counter : Behaviour {
    int count = 0;

    void Bump() { ++count; }
    void Add(int amount) { count += amount; }
    // Lets the method be called by name with its argument, which is how Send reaches it.
    void OnMessage(Message& message) override { message.Handle("Add", this, &Counter::Add); }
    Routine Ticking(float period) {
        // The count goes up after the wait, so the first tick comes one full period after the
        // start.
        for (;; ++count) co_await Seconds(period);
    }
    // The deed is taken by value because the routine outlives the call that started it. The
    // amounts tell where it ended: 0 before or in the deed, 1 after it, 101 at its own end, and
    // 1101 once Outer has finished as well.
    Routine Doing(std::function<void()> deed) {
        co_await NextFrame();
        deed();
        ++count;
        co_await NextFrame();
        count += 100;
    }
    Routine Outer(std::function<void()> deed) {
        co_await Doing(deed);
        count += 1000;
    }
};
ENGINE_COMPONENT(Counter);

struct Forwarder : Behaviour {
    // Asks for another scene while its own is still being created.
    void OnCreate() override { World::Current().LoadScene("Second"); }
};
ENGINE_COMPONENT(Forwarder);

struct StepWatcher : Behaviour {
    std::vector<int64_t> frames;
    void OnStep() override {
        // Within a step the clock gives the step's fixed length, not the frame's.
        EXPECT_EQ(Clock::Delta(), 0.02f);
        frames.push_back(Clock::Frame());
    }
};
ENGINE_COMPONENT(StepWatcher);

struct SceneTest : WorldTest {
    // Takes the text and leaves an empty diary.
    static std::string Diary() { return std::exchange(Diarist::diary, ""); }
    static Ref<Counter> NewCounter() { return NewObject("Counter")->Add<Counter>(); }
    static std::string ErrorOf(std::string yaml, std::string path) {
        try {
            // Asking for the root is part of the attempt, so errors found while defining or while
            // resolving the template are both caught.
            Define(std::move(yaml), path)->Root();
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(SceneTest, HooksRunInTheOrderOfALife) {
    Ref<Object> object = Spawn(Define("{active: false, Diarist: {}}"));
    RunFrames(1);
    // An object that starts inactive gets no hook at all, not even create, until it is switched
    // on.
    EXPECT_EQ(Diary(), "");
    object->Active(true);
    EXPECT_EQ(Diary(), "create enable ");
    RunFrames(2);
    EXPECT_EQ(Diary(), "first frame late step frame late ");
    object->Active(false);
    object->Active(true);
    Destroy(object);
    // Destroying takes effect at the end of the frame: the handle still holds, and the object
    // lives through one more step and frame before disable and destroy.
    EXPECT_TRUE(object);
    RunFrames(1);
    EXPECT_EQ(Diary(), "disable enable step frame late disable destroy ");
    EXPECT_FALSE(object);
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(SceneTest, EverySixthFrameHoldsAStepEvenAfterAPause) {
    Ref<StepWatcher> watcher = NewObject("Watcher")->Add<StepWatcher>();
    RunFrames(2);
    Clock::TimeScale(0);
    RunFrames(5);
    Clock::TimeScale(1);
    watcher->frames.clear();
    RunFrames(600);
    // 600 frames are 10 s, and 10 / 0.02 makes 500 steps.
    EXPECT_EQ(watcher->frames.size(), 500);
    // There are 100 multiples of six among 600 frames, and each must hold exactly one step. The
    // pause of five frames must not shift this pattern.
    EXPECT_EQ(std::ranges::count_if(watcher->frames, [](int64_t frame) { return frame % 6 == 0; }), 100);
}

TEST_F(SceneTest, AFaultEndsOneHookAndNamesItsPlace) {
    Ref<Object> root = Spawn(Define("children: {Bad: {Diarist: {label: a-}}, Good: {Diarist: {label: b-}}}"));
    Ref<Diarist> bad = root->Find("Bad")->Get<Diarist>();
    // The handle was never set, so using it raises the fault.
    bad->eachFrame = [&] { bad->friendOf->Active(false); };
    RunFrames(1);
    expectedFaults = 1;
    // The entry "a-frame" is missing, but the same behaviour still gets its late hook and its
    // neighbour runs as usual.
    EXPECT_THAT(Diary(), HasSubstr("b-frame a-late b-late"));
    EXPECT_THAT(log.Text(), testing::ContainsRegex("Diarist of .*/Bad: an empty handle to engine::Object"));
}

TEST_F(SceneTest, RoutinesWaitWholeFramesAndEndWithTheirObjectsActivity) {
    Ref<Counter> counter = NewCounter();
    counter->StartRoutine(&Counter::Ticking, 0.1f);
    // Disabling the behaviour does not stop its routine; only switching off the object does,
    // further down.
    counter->Enabled(false);
    RunFrames(59);
    // A period of 0.1 s is six frames, so the tenth tick falls on frame 60 and not before.
    EXPECT_EQ(counter->count, 9);
    RunFrames(1);
    EXPECT_EQ(counter->count, 10);
    counter->Owner().Active(false);
    // Switching on again does not revive a routine that ended with the object's activity.
    counter->Owner().Active(true);
    RunFrames(60);
    EXPECT_EQ(counter->count, 10);
}

TEST_F(SceneTest, ARoutineMayEndItselfWhileItRuns) {
    using Deed = std::function<void(Counter&)>;
    for (const Deed& deed :
         std::vector<Deed>{[](Counter& c) { c.StopRoutine(&Counter::Outer); }, [](Counter& c) { c.StopRoutines(); },
                           [](Counter& c) { c.Owner().Active(false); }}) {
        Ref<Counter> counter = NewCounter();
        counter->StartRoutine(&Counter::Outer, [&] { deed(*counter); });
        RunFrames(4);
        // The deed ends the routine from inside, but the code after it runs on to the next wait.
        // That adds 1, and neither 100 nor 1000 follows.
        EXPECT_EQ(counter->count, 1);
    }
    Ref<Counter> doomed = NewCounter(), whole = NewCounter();
    doomed->StartRoutine(&Counter::Outer, [&] { Destroy(doomed->Owner()); });
    whole->StartRoutine(&Counter::Outer, [] {});
    RunFrames(4);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(whole->count, 1101);
}

TEST_F(SceneTest, AFaultInAnInnerRoutineEndsTheOuterOne) {
    Ref<Counter> counter = NewCounter();
    counter->StartRoutine(&Counter::Outer, [] { Spawn("No/Such/Template"); });
    RunFrames(4);
    expectedFaults = 1;
    // The fault leaves the inner routine before its first addition, and the outer one is not
    // resumed after its wait.
    EXPECT_EQ(counter->count, 0);
    EXPECT_FALSE(counter->IsRunning(&Counter::Outer));
}

TEST_F(SceneTest, InvocationsGoOnWhileInactiveUntilCancelled) {
    Ref<Counter> counter = NewCounter();
    counter->InvokeRepeating(&Counter::Bump, 0.5f, 1);
    counter->Owner().Active(false);
    world.RunFor(2.5f);
    // Calls come at 0.5, 1.5 and 2.5 s, although the object is inactive all the while.
    EXPECT_EQ(counter->count, 3);
    counter->CancelInvoke(&Counter::Bump);
    counter->After(3, [] { FAIL() << "outlived its object"; });
    world.RunFor(2);
    EXPECT_EQ(counter->count, 3);
    // The call is due at 5.5 s, but the object goes at 4.5 + 0.5 = 5 s. The last run reaches 6.5
    // s, so a call that survived its owner would be noticed.
    Destroy(counter->Owner(), 0.5f);
    world.RunFor(2);
}

TEST_F(SceneTest, EventsMayChangeWhileRaisedAndDropListenersWhoseOwnerIsGone) {
    Event<int> event;
    Ref<Counter> removed = NewCounter(), late = NewCounter(), gone = NewCounter();
    bool once = true;
    event.Add([&](int) {
        // The listener is removed while the event is being raised and before its turn, and must
        // not be called any more.
        event.Remove(removed.Get(), &Counter::Add);
        if (std::exchange(once, false)) event.Add(late.Get(), &Counter::Add);
    });
    event.Add(removed.Get(), &Counter::Add);
    event.Add(gone.Get(), [](int) { FAIL() << "its owner is gone"; });
    Destroy(gone->Owner());
    RunFrames(1);
    event(1);
    event(10);
    EXPECT_EQ(removed->count, 0);
    // A listener added during a raise first hears the next one, so the total is 10 and not 11.
    EXPECT_EQ(late->count, 10);
}

TEST_F(SceneTest, SearchesFindActiveObjectsAndPathsFindAll) {
    Ref<Object> root = Spawn(Define("children: {A: {tag: Foe, children: {B: {tag: Foe, Counter: {}}}}}"));
    EXPECT_EQ(AllWithTag("Foe").size(), 2);
    EXPECT_TRUE(FindObject("A/B")->Send("Add", 3));
    EXPECT_EQ(FindComponent<Counter>()->count, 3);
    root->Find("A")->Active(false);
    // B itself was not switched off, but it counts as inactive because its parent is. The path
    // from the root still finds it.
    EXPECT_FALSE(FindObject("B"));
    EXPECT_FALSE(FindWithTag("Foe"));
    EXPECT_TRUE(root->Find("A/B"));
}

TEST_F(SceneTest, PlacesComposeAndSurviveANewParent) {
    Ref<Object> root =
        Spawn(Define("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {A: {position: [0, 0, 1]}}}"));
    Ref<Object> child = root->Find("A");
    // Scale comes first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), the quarter
    // turn makes it (2, 0, 0), and the root's place adds 1.
    EXPECT_LT(Distance(child->Position(), {3, 0, 0}), 1e-5);
    root->LocalPosition({});
    // Without its parent the child keeps its place in the world, so the root's turn and scale pass
    // into its own values.
    child->Parent({});
    EXPECT_LT(Distance(child->LocalPosition(), {2, 0, 0}), 1e-5);
    EXPECT_LT(Distance(child->Forward(), kRight), 1e-5);
    EXPECT_EQ(child->Scale(), Vec3(2));
}

TEST_F(SceneTest, TemplatesExtendTakeParametersAndHaveVariants) {
    Define(
        "{params: {word: plain}, SeniorDiarist: {label: $word-, years: 1}, children: {Hat: {children: {Pin: {}}}, Old: "
        "{}}}",
        "Test/Base");
    // One builds on the base and hands its own word down. Paths such as Hat/Pin reach inherited
    // children, and a null removes one.
    Define(R"(
params: {word: fancy}
children:
  One: {extends: test/base, with: {word: $word}, SeniorDiarist: {friendOf: Pin}, children: {Hat/Pin: {scale: 3}, Old: ~}}
variants:
  Aged: {with: {word: aged}, children: {One: {SeniorDiarist: {years: 70}}}}
)",
           "Test/Derived");
    // The part after the underscore picks the variant. Its word travels through both levels: aged
    // goes to One and from there into the label as "aged-". Its years of 70 win over the 1 in the
    // base.
    Ref<Object> root = Spawn("Test/Derived_Aged");
    Ref<SeniorDiarist> one = root->GetInChildren<SeniorDiarist>();
    EXPECT_EQ(root->Name(), "Derived_Aged(Clone)");
    EXPECT_EQ(one->label, "aged-");
    EXPECT_EQ(one->years_, 70);
    EXPECT_EQ(one->friendOf, root->Find("One/Hat/Pin"));
    EXPECT_EQ(one->friendOf->Scale(), Vec3(3));
    EXPECT_FALSE(root->Find("One/Old"));
}

TEST_F(SceneTest, ABrokenTemplateNamesFileAndLine) {
    // The fifth entry names itself as Test/Broken4, so it must stay at index 4; new cases belong
    // at the end.
    const std::pair<const char*, const char*> cases[] = {
        {"Nonesuch: {}", "unknown component"},
        {"Diarist: {lable: x}", "lable: unknown field"},
        {"Diarist: {friendOf: Nobody}", "no object 'Nobody'"},
        {"extends: Test/Absent", "no such template"},
        {"extends: Test/Broken4", "extends itself"},
        {"position: [1, 2]", "expected 3 numbers"},
        {"tag: again", "given twice"},
        {"children: a: b", "illegal map value"},
    };
    int number = 0;
    for (auto [line, message] : cases) {
        std::string path = fmt::format("Test/Broken{}", number++);
        std::string error = ErrorOf(fmt::format("tag: x\n{}\n", line), path);
        EXPECT_THAT(error, HasSubstr(path + ".yaml:2: "));
        EXPECT_THAT(error, HasSubstr(message));
    }
}

TEST_F(SceneTest, ACopysInnerHandlesFollowItAndOuterOnesStay) {
    Ref<Object> outsider = NewObject("Outsider");
    // The list holds handles to the base type, and a child with the derived behaviour fits into
    // it.
    Ref<Object> original = Spawn(Define("{Diarist: {others: [Kid]}, children: {Kid: {SeniorDiarist: {}}}}"));
    original->Get<Diarist>()->friendOf = outsider;
    Ref<Object> copy = Copy(*original);
    // The original's Kid lies inside the copied tree, so the copy refers to its own Kid.
    EXPECT_EQ(copy->Get<Diarist>()->others.at(0), copy->Find("Kid")->Get<Diarist>());
    EXPECT_EQ(copy->Get<Diarist>()->friendOf, outsider);
}

TEST_F(SceneTest, LoadingASceneKeepsKeptObjectsAndCreatesNamedBehavioursFirst) {
    Resources::Provide(
        "scenes/Order.yaml",
        "{first: [SeniorDiarist], children: {A: {Diarist: {label: a-}}, B: {SeniorDiarist: {label: b-}}}}");
    Ref<Object> kept = NewObject("Kept"), lost = NewObject("Lost");
    kept->KeepAcrossScenes();
    world.LoadScene("order");
    // B comes second in the file but is created first, because its behaviour is listed under
    // first. No frame has run, so the scene was built within the call.
    EXPECT_EQ(Diary(), "b-create b-enable a-create a-enable ");
    EXPECT_EQ(world.SceneName(), "Order");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(SceneTest, ASceneThatLoadsAnotherAsItIsCreatedLastsAFrame) {
    Resources::Provide("scenes/First.yaml", "children: {A: {Forwarder: {}}, B: {Diarist: {}}}");
    Resources::Provide("scenes/Second.yaml", "children: {}");
    world.LoadScene("First");
    // The rest of the first scene is still created in full. The change asked for meanwhile waits
    // for the next frame.
    EXPECT_EQ(Diary(), "create enable ");
    RunFrames(1);
    EXPECT_EQ(world.SceneName(), "Second");
}

TEST_F(SceneTest, TheSlowestFrameAfterTheScenesFirstIsKeptApartFromDrawing) {
    // Busy for that much of this thread's processor time: on a loaded machine real time runs ahead of it.
    const auto busy = [](double seconds) {
        const auto processor = [] {
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
        };
        for (const double until = processor() + seconds; processor() < until;) {
        }
    };
    Resources::Provide("scenes/Timed.yaml", "children: {A: {Diarist: {}}}");
    world.LoadScene("Timed");
    FindObject("A")->Get<Diarist>()->eachFrame = [&] {
        if (Clock::Frame() == 1 || Clock::Frame() == 4) busy(0.02);
    };
    RunFrames(5);
    // Work done in this function belongs to drawing, so the longest busy spell of the test must
    // not show up as the slowest work.
    world.RunFrame([&] { busy(0.03); });

    const FrameRecord& slowest = world.SlowestFrames();
    EXPECT_EQ(slowest.workProcessor.number, 4) << "the scene's first frame is its loading";
    EXPECT_GE(slowest.workProcessor.seconds, 0.019);
    // Real time can't fall much below processor time; the factor allows for the two clocks
    // differing a little.
    EXPECT_GE(slowest.work.seconds, slowest.workProcessor.seconds * 0.9);
    EXPECT_EQ(slowest.drawn.number, 6);
    EXPECT_GE(slowest.drawn.seconds, 0.03);
    world.ForgetSlowestFrames();
    EXPECT_EQ(world.SlowestFrames().work.number, 0);
}

TEST_F(SceneTest, ALongRunsCapturedLogGrowsWithoutCopyingAllOfItInOneFrame) {
    // A day of play logs megabytes: kept in one piece, all of it was copied in the frame that outgrew its memory.
    constexpr int kFrames = 6000;
    const std::string filler(4000, '.');
    Resources::Provide("scenes/Talkative.yaml", "children: {A: {Diarist: {}}}");
    world.LoadScene("Talkative");
    FindObject("A")->Get<Diarist>()->eachFrame = [&] {
        Log("frame {} {} end {}", Clock::Frame(), filler, Clock::Frame());
    };
    RunFrames(kFrames);
    // Each line has more than 4000 characters, so 6000 frames log over 24 million, beyond the 20
    // MiB asked for here.
    EXPECT_GT(log.Size(), size_t(20) << 20);
    EXPECT_LT(world.SlowestFrames().workProcessor.seconds, 0.003);
    // Some of these pairs of lines lie on either side of the end of a piece.
    for (int frame = 2; frame < 100; ++frame)
        EXPECT_TRUE(log.Has(fmt::format("end {}\nframe {} ", frame - 1, frame))) << frame;
    // A pair that never stood together must not be found, or the checks above would prove nothing.
    EXPECT_FALSE(log.Has("end 1\nframe 3 "));
}

TEST_F(SceneTest, ASecondFingerIsNotThePrimaryPointer) {
    using enum PointerEvent::Kind;
    Input::PostPointer({Press, 4, {10, 10}});
    RunFrames(1);
    EXPECT_TRUE(Input::PointerPressed());
    // The first finger is still down, so the press and release of the second must change neither
    // the pointer's state nor its position.
    Input::PostPointer({Press, 5, {99, 99}});
    Input::PostPointer({Release, 5, {99, 99}});
    RunFrames(1);
    EXPECT_FALSE(Input::PointerPressed() || Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
}

TEST(RunStatics, AreResetForEachRun) {
    Diarist::diary = "left over";
    // Creating the world is what clears the text.
    World world;
    EXPECT_EQ(Diarist::diary, "");
}

}  // namespace
}  // namespace engine
