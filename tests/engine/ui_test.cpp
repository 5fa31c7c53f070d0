/*
 * Builds small interfaces from YAML on a screen of 720 by 1280 and checks where rectangles land,
 * how they react to fingers, wheel and keys, and what gets drawn. A test spawns a canvas with
 * Show, finds objects by their path below it, posts input and compares areas, texts or recorded
 * events. Input is queued and takes effect in the frame run after it, so the helpers pair the two.
 * Areas are in screen units with the origin at the bottom left and y upwards.
 */
#include "engine/ui/ui.h"

#include <gmock/gmock.h>

#include "engine/scene/input.h"
#include "engine/ui/inspection.h"
#include "platform/window.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Kind = PointerEvent::Kind;

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << "it is " << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    return Distance(arg.min, Vec2(left, bottom)) + Distance(arg.max, Vec2(right, top)) < 0.1f;
}

// Writes down each event as a word with a space after it, so a test can compare a whole gesture,
// order included, with one string.
class PointerLog : public Behaviour, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const Pointer&) override { heard += "down "; }
    void OnPointerUp(const Pointer&) override { heard += "up "; }
    void OnPointerClick(const Pointer&) override { heard += "click "; }
    void OnBeginDrag(const Pointer&) override { heard += "begin "; }
    void OnDrag(const Pointer&) override { heard += "drag "; }
    void OnEndDrag(const Pointer&) override { heard += "end "; }

    std::string heard;
};
ENGINE_COMPONENT(PointerLog);

/// A screen of 720 by 1280.
class InterfaceTest : public WorldTest {
protected:
    InterfaceTest() { Screen::Fit(720, 1280); }

    /// `children` is the YAML of the canvas's children.
    void Show(const std::string& children) {
        // The text is pasted right behind "children:", so it has to start with a line break, as
        // the raw strings do. The frame lets layouts settle before a test reads areas. An earlier
        // canvas is not destroyed, only no longer referred to by the member.
        canvas = Spawn(Define("Canvas: {}\nchildren:" + children));
        RunFrames(1);
    }
    template <class T>
    T& The(std::string_view path) {
        return *FindInInterface(path)->Get<T>();
    }
    Area AreaOf(std::string_view path) { return The<Rect>(path).ScreenArea(); }
    // Each event gets a frame of its own, so a press and its release are never handled together.
    void Finger(Kind kind, Vec2 position, int finger = 0) {
        Input::PostPointer({kind, finger, position});
        RunFrames(1);
    }
    void Tap(Vec2 position, int finger = 0) {
        for (Kind kind : {Kind::Press, Kind::Release}) Finger(kind, position, finger);
    }
    // Aims at a point where the object can really be hit, not simply at its middle, so a covered
    // object fails the test here.
    void TapOn(std::string_view path) { Tap(FindTapPoint(*FindInInterface(path)).point.value()); }
    void CountClicks(std::string_view path) {
        The<Button>(path).OnClick.Add([this] { ++clicks; });
    }

    Ref<Object> canvas;
    int clicks = 0;
};

TEST_F(InterfaceTest, AnchorsPlaceRectangles) {
    Show(R"(
      Corner: {Rect: {anchor: top-left, at: [24, -24], size: [200, 72]}}
      Inset: {Rect: {anchor: bottom-right, margin: 24, size: 100}}
      Bar: {Rect: {anchor: fill-top, size: 100, margin: [20, 10]}}
      Middle: {Rect: {size: [100, 60]}, scale: 2}
      Group: {children: {Body: {Rect: {margin: {top: 280}}, children: {Back: {Image: {}}}}}})");
    // From the top left corner, 24 to the right and 24 down: the top is 1280 - 24 = 1256 and the
    // bottom 72 lower.
    EXPECT_THAT(AreaOf("Corner"), Spans(24, 1184, 224, 1256));
    EXPECT_THAT(AreaOf("Inset"), Spans(596, 24, 696, 124));
    EXPECT_THAT(AreaOf("Bar"), Spans(20, 1170, 700, 1270));
    // Scaling works about the middle, so 100 by 60 becomes 200 by 120 around (360, 640).
    EXPECT_THAT(AreaOf("Middle"), Spans(260, 580, 460, 700));
    EXPECT_THAT(AreaOf("Group/Body/Back"), Spans(0, 0, 720, 1000));

    // A rectangle stretched between margins keeps its middle when given a height: it spanned 0 to
    // 1000, so 800 goes from 100 to 900.
    The<Rect>("Group/Body").Height(800);
    EXPECT_THAT(AreaOf("Group/Body/Back"), Spans(0, 100, 720, 900));
}

TEST_F(InterfaceTest, WhatGrowsOnATallScreenGrowsInProportionToItsHeight) {
    // 1280 is four ninths of the way from the shortest screen to the tallest.
    Show(R"(
      Stage: {Rect: {anchor: fill-top, size: 200}, TallScreen: {height: 180, scale: 1.9}}
      Button: {Rect: {size: [200, 100]}, TallScreen: {width: 90, height: 45}}
      List:
        Rect: {margin: {top: 200}}
        TallScreen: {margin: {top: 180}}
        ColumnLayout: {gap: 0}
        children: {Row: {Rect: {anchor: fill-x, size: 100}, TallScreen: {height: 90}}}
      Mark: {Rect: {anchor: bottom, size: 10, at: [0, 100]}, TallScreen: {at: [90, -180]}}
      Roomy: {TallScreen: {from: 0.45}}
      Enough: {TallScreen: {from: 0.44}}
      Late: {Rect: {size: 100}, TallScreen: {height: 270, after: 0.16667}}
      Held: {Rect: {size: 100}, TallScreen: {height: 270, after: 0.5}}
      Sudden: {Rect: {size: 100}, TallScreen: {height: 270, after: 0.4, whole: true}}
      Hung: {Rect: {anchor: fill-top, size: 40, at: [0, -10]}, TallScreen: {after: 0.4, whole: true, anchor: fill-x, at: [0, 60]}}
      Unhung: {Rect: {anchor: fill-top, size: 40}, TallScreen: {after: 0.5, whole: true, anchor: fill-x}}
      Stacked:
        Rect: {anchor: bottom-left, size: [200, 100]}
        RowLayout: {even: true, gap: 0}
        TallScreen: {stack: 0.44}
        children: {A: {Image: {}}, B: {Image: {}}}
      Side: {Rect: {anchor: bottom-right, size: [200, 100]}, RowLayout: {even: true, gap: 0}, TallScreen: {stack: 0.45}, children: {A: {Image: {}}, B: {Image: {}}}})");
    // The height is an amount added on the tallest screen, the scale a value reached there: 200 +
    // 180 * 4/9 = 280, and 1 + 0.9 * 4/9 = 1.4. So it is 392 high and 1008 wide.
    EXPECT_THAT(AreaOf("Stage"), Spans(-144, 888, 864, 1280)) << "280 high, scaled by 1.4 about its top";
    EXPECT_THAT(AreaOf("List"), Spans(0, 0, 720, 1000));
    // The list's top margin grows by 80 to 280, and the row by 40 to 140.
    EXPECT_THAT(AreaOf("List/Row"), Spans(0, 860, 720, 1000));
    // The offset moves by 4/9 of (90, -180), from (0, 100) to (40, 20).
    EXPECT_THAT(AreaOf("Mark"), Spans(395, 20, 405, 30));
    EXPECT_THAT(AreaOf("Button"), Spans(240, 580, 480, 700)) << "240 by 120, about its middle";
    EXPECT_FALSE(FindInInterface("Roomy")->Active()) << "only a taller screen has room for it";
    EXPECT_TRUE(FindInInterface("Enough")->Active());
    // What starts late is spread over the rest of the way: (0.4444 - 0.1667) / (1 - 0.1667) is a
    // third, and a third of 270 is 90.
    EXPECT_NEAR(The<Rect>("Late").Height(), 190, 0.01) << "a third of the way from a sixth to the tallest";
    EXPECT_EQ(The<Rect>("Held").Height(), 100) << "not yet half the way";
    EXPECT_EQ(The<Rect>("Sudden").Height(), 370) << "all of it past two fifths";
    // The new anchor applies in full, and the offsets add up: -10 + 60 = 50 above the middle at
    // 640, with 20 to either side.
    EXPECT_THAT(AreaOf("Hung"), Spans(0, 670, 720, 710)) << "by its middle, 50 above the screen's";
    EXPECT_THAT(AreaOf("Unhung"), Spans(0, 1240, 720, 1280)) << "by the top, not yet half the way";
    EXPECT_THAT(AreaOf("Stacked/A"), Spans(0, 50, 200, 100)) << "one above the other";
    EXPECT_THAT(AreaOf("Side/A"), Spans(520, 0, 620, 100)) << "side by side";

    // The copy is taken from a stage that has already grown to 280. Growing it again would give
    // 360.
    const Ref<Object> copy = Copy(*FindInInterface("Stage"), canvas);
    RunFrames(1);
    EXPECT_EQ(copy->Get<Rect>()->Height(), 280) << "what has grown grows only once";
}

TEST_F(InterfaceTest, ARectangleFollowsItsObjectThroughMovesCopiesAndNewParents) {
    Show(R"(
      Box:
        Rect: {size: 200}
        children: {Dot: {Rect: {anchor: top-right, size: 20}}})");
    const Ref<Object> dot = FindInInterface("Box/Dot");
    // The box reaches to (460, 740) at its top right, the dot's anchor, so this position turns
    // into an offset of (-10, -20). The offset is what is kept: when the box grows, the corner
    // moves to (560, 840) and the dot follows.
    dot->Position({450, 720, 0});
    EXPECT_EQ(dot->Get<Rect>()->At(), Vec2(-10, -20));
    The<Rect>("Box").Size({400, 400});
    EXPECT_EQ(dot->Position(), Vec3(550, 820, 0));

    const Ref<Object> twin = Copy(*dot, dot->Parent());
    EXPECT_EQ(twin->Position(), dot->Position());
    // Without keeping its place the twin keeps its offset, now from the canvas's corner at (720,
    // 1280). With true, below, the place stays and the offset changes instead.
    twin->Parent(canvas, false);
    EXPECT_EQ(twin->Position(), Vec3(710, 1260, 0));
    dot->Parent(canvas, true);
    EXPECT_EQ(dot->Position(), Vec3(550, 820, 0));
}

TEST_F(InterfaceTest, NestedLayoutsFitTheirContentAndFollowChanges) {
    Show(R"(
      List:
        Rect: {anchor: fill-top}
        ColumnLayout: {gap: 10, padding: 20}
        SizeFitter: {height: true}
        children:
          Note: {Rect: {anchor: fill-x}, Text: {text: one, size: 20}, SizeFitter: {height: true}}
          Cells:
            Rect: {anchor: fill-x}
            GridLayout: {cell: 300, gap: 0}
            SizeFitter: {height: true}
            children: {A: {Image: {}}, B: {Image: {}}, C: {Image: {}}}
          Tabs:
            Rect: {size: [210, 50]}
            RowLayout: {even: true, gap: 10}
            children: {L: {Image: {}}, R: {Image: {}}, Badge: {Rect: {size: 10, inLayout: false}}})");
    EXPECT_THAT(AreaOf("List/Note"), Spans(20, 1236, 700, 1260));
    // Two cells of 300 fit into the 680 inside the padding, and the 80 left over is split, so the
    // grid starts at 60. C begins the second line, below 1226 - 300.
    EXPECT_THAT(AreaOf("List/Cells/C"), Spans(60, 626, 360, 926));
    // The badge is outside the layout, so two tabs share 210 less one gap: 100 each.
    EXPECT_THAT(AreaOf("List/Tabs/R"), Spans(365, 566, 465, 616));

    The<Text>("List/Note").Value("one\ntwo");
    Destroy(FindInInterface("List/Cells/A"));
    // Applies the changes at once, without running a frame. The destroyed cell must not count any
    // more, which leaves one line of cells.
    RebuildLayout(*FindInInterface("List"));
    EXPECT_THAT(AreaOf("List/Cells/C"), Spans(360, 902, 660, 1202));
    EXPECT_EQ(The<Rect>("List").Height(), 20 + 48 + 10 + 300 + 10 + 50 + 20);

    // Sized before the layout has first placed it.
    Spawn(Define("Rect: {}", "Test/Line"), FindInInterface("List"))->Get<Rect>()->Height(30);
    RunFrames(1);
    // The tabs now end at 842, and a gap of 10 puts the new line's top at 832.
    EXPECT_THAT(AreaOf("List/Line"), Spans(20, 802, 700, 832));
}

TEST_F(InterfaceTest, OneChildOfALineTakesWhatTheOthersLeave) {
    Show(R"(
      Column:
        Rect: {size: [300, 600]}
        ColumnLayout: {gap: 10, padding: 20, grow: Middle}
        children:
          Top: {Rect: {size: [100, 100]}}
          Middle: {Rect: {anchor: fill}}
          Bottom: {Rect: {size: [100, 50]}}
          Badge: {Rect: {size: 10, inLayout: false}})");
    EXPECT_THAT(AreaOf("Column/Top"), Spans(310, 820, 410, 920));
    // The column is 600 high. Without the padding of 40, two gaps of 10 and the fixed 100 and 50,
    // there are 390 left for the middle.
    EXPECT_THAT(AreaOf("Column/Middle"), Spans(230, 420, 490, 810));
    EXPECT_THAT(AreaOf("Column/Bottom"), Spans(310, 360, 410, 410));

    The<Rect>("Column/Bottom").Height(1000);  // More than the column holds: the middle closes, and the rest spills.
    RebuildLayout(*FindInInterface("Column"));
    EXPECT_EQ(The<Rect>("Column/Middle").Height(), 0);
    // Top still ends at 820; two gaps around a middle of no height bring Bottom's top to 800, and
    // it runs out below the screen.
    EXPECT_THAT(AreaOf("Column/Bottom"), Spans(310, -200, 410, 800));
}

TEST_F(InterfaceTest, EvenSharesGrowNoLongerThanTheMost) {
    // Tickets share the row evenly; one or two keep to the most and gather in the middle, four fill it.
    Show(R"(
      Row:
        Rect: {size: [560, 200]}
        RowLayout: {even: true, most: 250}
        children:
          A: {Rect: {anchor: fill-x, size: 100}}
          B: {Rect: {anchor: fill-x, size: 100}, active: false}
          C: {Rect: {anchor: fill-x, size: 100}, active: false}
          D: {Rect: {anchor: fill-x, size: 100}, active: false})");
    // Inactive tickets take no share. Alone, A could have all 560 but stops at 250, centred on
    // 360.
    EXPECT_THAT(AreaOf("Row/A"), Spans(235, 590, 485, 690));
    const auto show = [](const std::string& path) {
        FindInInterface(path)->Active(true);
        RebuildLayout(*FindInInterface("Row"));
    };
    show("Row/B");
    // Two of 250 and the gap of 12 take 512 of 560, so 24 stay free on either side of the row,
    // which starts at 80.
    EXPECT_THAT(AreaOf("Row/A"), Spans(104, 590, 354, 690));
    EXPECT_THAT(AreaOf("Row/B"), Spans(366, 590, 616, 690));
    show("Row/C");
    show("Row/D");
    // Four no longer reach the most: (560 - 3 * 12) / 4 = 131 each.
    EXPECT_THAT(AreaOf("Row/A"), Spans(80, 590, 211, 690));
    EXPECT_THAT(AreaOf("Row/D"), Spans(509, 590, 640, 690));
}

TEST_F(InterfaceTest, ATallScreenWrapsARowIntoLinesThatShareItsBreadth) {
    // Tickets higher than half the well: alone they keep their height, and from three on they stand two to a line,
    // as high as a line's share, and the odd one in the middle of its line. On the shortest screen all four would
    // stand in one line, as high as their size; A's grows from 150 to 250 here.
    Show(R"(
      Row:
        Rect: {size: [560, 400]}
        RowLayout: {even: true, most: 250, wrap: 4}
        TallScreen: {stack: 0.44, wrap: 2}
        children:
          A: {Rect: {anchor: fill, size: 150}, TallScreen: {height: 225}}
          B: {Rect: {anchor: fill, size: 250}, active: false}
          C: {Rect: {anchor: fill, size: 250}, active: false}
          D: {Rect: {anchor: fill, size: 250}, active: false})");
    // A has grown by 225 * 4/9 = 100 to a height of 250, centred in the row.
    EXPECT_THAT(AreaOf("Row/A"), Spans(235, 515, 485, 765));
    const auto show = [](const std::string& path) {
        FindInInterface(path)->Active(true);
        RebuildLayout(*FindInInterface("Row"));
    };
    show("Row/B");
    EXPECT_THAT(AreaOf("Row/B"), Spans(366, 515, 616, 765)) << "two are still one line";
    show("Row/C");
    // Two lines share the row's height of 400 less a gap of 12, so each gets 194 and the tickets
    // shrink from 250 to that.
    EXPECT_THAT(AreaOf("Row/A"), Spans(104, 646, 354, 840));
    EXPECT_THAT(AreaOf("Row/B"), Spans(366, 646, 616, 840));
    EXPECT_THAT(AreaOf("Row/C"), Spans(235, 440, 485, 634));
    show("Row/D");
    EXPECT_THAT(AreaOf("Row/D"), Spans(366, 440, 616, 634));
    // Two tickets of 250 and a gap of 12 in both directions, whatever the row's real size.
    EXPECT_EQ(The<RowLayout>("Row").ContentSize(), Vec2(512, 512)) << "what the lines would need at their own size";
}

TEST_F(InterfaceTest, OnlyAnOpenInteractableButtonClicks) {
    Show(R"(
      Group:
        OpacityGroup: {}
        children: {Go: {Rect: {size: 100}, Button: {}, children: {Icon: {Image: {}}}}}
      Caption: {Text: {text: over everything}}
      Veil: {Image: {color: 00000000}, active: false})");
    CountClicks("Group/Go");
    const Vec2 middle(360, 640);
    const auto obstacle = [&] { return FindTapPoint(*FindInInterface("Group/Go")).obstacle; };
    // The caption lies over the button but does not catch the tap, and the button's own icon
    // passes it on.
    Tap(middle);
    EXPECT_EQ(std::tuple(clicks, obstacle()), std::tuple(1, ""));

    // A press that is released elsewhere is no click. From here on no tap may raise the count, so
    // it is checked once more at the end.
    Finger(Kind::Press, middle);
    Finger(Kind::Release, {10, 10});
    The<Button>("Group/Go").Interactable(false);
    Tap(middle);
    The<Button>("Group/Go").Interactable(true);
    // Fully transparent, yet it covers the button: colour plays no part in what a finger hits.
    FindInInterface("Veil")->Active(true);
    Tap(middle);
    EXPECT_EQ(obstacle(), "is covered by Veil");
    FindInInterface("Veil")->Active(false);
    The<OpacityGroup>("Group").takesInput = false;
    Tap(middle);
    EXPECT_EQ(obstacle(), "takes no input");
    The<OpacityGroup>("Group").takesInput = true;
    FindInInterface("Group")->Scale(0);
    Tap(middle);
    EXPECT_EQ(std::tuple(clicks, obstacle()), std::tuple(1, "is hidden"));
}

TEST_F(InterfaceTest, OneFingerSteersWhileAnotherClicks) {
    Show(R"(
      Stick: {Rect: {}, PointerLog: {}}
      Skill: {Rect: {anchor: bottom-right, size: 100}, Button: {}})");
    CountClicks("Skill");
    std::string& heard = The<PointerLog>("Stick").heard;
    Tap({100, 100});
    EXPECT_EQ(std::exchange(heard, ""), "down up click ");

    Finger(Kind::Press, {100, 100});
    // Three units are too little to start a drag, so nothing is heard until the next move.
    Finger(Kind::Move, {103, 100});
    Finger(Kind::Move, {200, 100});
    // The second finger lands on Skill and clicks it while the first still holds the stick.
    Tap({700, 50}, 1);
    // This one lands on the stick, which already belongs to the first finger, so nothing is heard
    // of it.
    Tap({300, 300}, 1);
    Finger(Kind::Release, {200, 100});
    // A press that became a drag ends without a click.
    EXPECT_EQ(std::exchange(heard, ""), "down begin drag up end ");
    EXPECT_EQ(clicks, 1);

    Finger(Kind::Press, {100, 100});
    Finger(Kind::Move, {200, 100});
    // Losing the focus ends the held press and its drag as a release would, so no finger stays
    // stuck.
    world.Focus(false);
    EXPECT_EQ(heard, "down begin drag up end ");
}

TEST_F(InterfaceTest, DraggingOverAButtonScrollsGlidesAndSpringsBack) {
    Show(R"(
      View:
        Rect: {size: 400}
        ScrollView: {}
        children:
          Content:
            Rect: {anchor: fill-top, size: 2400}
            children:
              First: {Rect: {anchor: fill-top, size: 400}, Button: {}}
              Later: {Rect: {anchor: fill-top, at: [0, -1000], size: 100}, Button: {}})");
    CountClicks("View/Content/First");
    ScrollView& view = The<ScrollView>("View");
    // It lies 1000 below the top of the content, while the view shows just 400 of it.
    EXPECT_EQ(FindTapPoint(*FindInInterface("View/Content/Later")).obstacle, "is hidden");

    Finger(Kind::Press, {360, 500});
    for (float y = 520; y <= 600; y += 20) Finger(Kind::Move, {360, y});
    // The content follows the finger over the full 100, including the distance it took to
    // recognise the drag.
    EXPECT_EQ(view.Content().At(), Vec2(0, 100));
    Finger(Kind::Release, {360, 600});
    // Let go while moving, the content glides on well past where the finger left it. The button
    // under the finger was not clicked, since the drag took over the press.
    RunFrames(240);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(view.Content().At().y, 400);

    view.ScrollToTop();
    Finger(Kind::Press, {360, 800});
    Finger(Kind::Move, {360, 600});
    // Pulled 200 beyond the top, the content gives way by only part of that.
    EXPECT_THAT(view.Content().At().y, testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Finger(Kind::Release, {360, 600});
    RunFrames(90);
    // It comes to rest at exactly 0, and a scroll of 1 means the top.
    EXPECT_EQ(std::tuple(view.Content().At().y, view.Scroll().y), std::tuple(0, 1));

    view.CentreOn(The<Rect>("View/Content/Later"));
    EXPECT_THAT(AreaOf("View/Content/Later"), Spans(160, 590, 560, 690));
    view.ScrollToTop();
    // Turning the wheel pushes the content up, so the first button reaches beyond the view's upper
    // edge at 840, where it must not be hit.
    view.TurnWheel(-2);
    Tap({360, 900});  // On the first button, but outside the view.
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceTest, AGroupKeepsExactlyOneToggleOn) {
    Show(R"(
      Row:
        ToggleGroup: {}
        RowLayout: {}
        children:
          A: {Rect: {size: 80}, Toggle: {isOn: true}, children: {Mark: {Image: {}}}}
          B: {Rect: {size: 80}, Toggle: {}})");
    std::string heard;
    for (std::string name : {"A", "B"}) {
        // The name is captured by value because the loop variable is gone by the time the callback
        // runs.
        The<Toggle>("Row/" + name).OnChanged.Add([&, name](bool on) { heard += name + (on ? "+" : "-"); });
    }
    TapOn("Row/B");
    TapOn("Row/B");
    // The old toggle goes off before the new one comes on. The second tap reports nothing, as the
    // one that is on cannot be switched off by hand.
    EXPECT_EQ(heard, "A-B+");
    EXPECT_FALSE(FindInInterface("Row/A/Mark")->Active());
}

TEST_F(InterfaceTest, ASliderStepsAndStopsAtItsEnds) {
    Show(R"(
      Bar:
        Rect: {size: [440, 72]}
        Slider: {max: 10, step: 1}
        children: {Fill: {Image: {}}, Handle: {Rect: {size: 40}}})");
    std::vector<float> values;
    The<Slider>("Bar").OnChanged.Add([&](float value) { values.push_back(value); });
    // The handle's middle travels from 160 to 560, half a handle inside either end, so a step is
    // 40 wide. 285 gives 3.125, which rounds to 3 and puts the middle at 280.
    Finger(Kind::Press, {285, 640});
    EXPECT_THAT(AreaOf("Bar/Handle"), Spans(260, 620, 300, 660));
    // Far beside and below the bar, but the finger still holds the slider, which stops at its
    // maximum.
    Finger(Kind::Move, {719, 0});
    EXPECT_THAT(values, ElementsAre(3, 10));
    EXPECT_EQ(The<Image>("Bar/Fill").fill, 1);
}

TEST_F(InterfaceTest, ADropdownOpensOverLaterSiblingsAndCloses) {
    Show(R"(
      Pick: {Rect: {size: [300, 72]}, Dropdown: {options: [Low, Mid, High]}, children: {Label: {Text: {}}}}
      Below: {Rect: {anchor: fill-bottom, size: 600}, Button: {}})");
    CountClicks("Below");
    std::vector<int> values;
    The<Dropdown>("Pick").OnChanged.Add([&](int value) { values.push_back(value); });
    TapOn("Pick");
    // Options are named by their index, so this is the third, "High".
    TapOn("DropdownList/View/Content/2");
    TapOn("Pick");
    // This point lies on Below, yet the tap only closes the open list: it neither clicks the
    // button nor changes the value.
    Tap({10, 10});
    EXPECT_THAT(values, ElementsAre(2));
    EXPECT_EQ(The<Text>("Pick/Label").Value(), "High");
    EXPECT_FALSE(FindInInterface("DropdownList"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceTest, TypingReplacesFiltersAndEnds) {
    Show(R"(
      Number: {Rect: {size: 200}, TextInput: {text: 7, accepts: integer, maxLength: 3}, children: {Label: {Text: {}}}}
      Name: {Rect: {anchor: top, size: 200}, TextInput: {}, children: {Label: {Text: {}}}})");
    std::vector<std::string> ended;
    for (auto path : {"Number", "Name"}) The<TextInput>(path).OnEndEdit.Add([&](auto& text) { ended.push_back(text); });
    TapOn("Number");
    // Typing replaces the 7. The x, the point and the second minus are refused, and after "-12"
    // the limit of 3 characters drops the rest.
    Input::PostText("-x1.-234");
    RunFrames(1);
    // Moving to another field ends the edit of the first, which reports its text.
    TapOn("Name");
    Input::PostText("剑灵");
    RunFrames(1);
    // Removes one whole character, although it takes three bytes in UTF-8.
    Input::PostKey("backspace", true);
    Input::PostKey("return", true);
    RunFrames(1);
    EXPECT_THAT(ended, ElementsAre("-12", "剑"));
    EXPECT_FALSE(TextInput::Editing());
}

TEST_F(InterfaceTest, TheListingTellsTwinsApartAndReportsOverflow) {
    Show(R"(
      Cell: {Rect: {size: 100}, Button: {}}
      Cell#2:
        Rect: {size: 100}
        Button: {}
        children: {Label: {Text: {text: <color=red>Unaussprechlich</color>}}}
      Faded: {OpacityGroup: {alpha: 0}, Text: {text: unseen}})");
    std::vector<std::tuple<std::string, std::string, bool, bool>> listed;
    for (const InterfaceItem& item : ListInterface()) {
        listed.emplace_back(item.path, item.text, item.tappable, item.overflows);
        // A listed path has to lead back to the same object, also for twins, whose index counts
        // from 0 and is left out for the first.
        EXPECT_EQ(FindInInterface(item.path), item.object);
    }
    // The second cell lies on top of the first, so only it can be tapped. A button takes its text
    // from its label, without the tags, and what has no opacity is not listed.
    EXPECT_THAT(listed,
                ElementsAre(std::tuple("Cell", "", false, false), std::tuple("Cell[1]", "Unaussprechlich", true, false),
                            std::tuple("Cell[1]/Label", "Unaussprechlich", false, true)));
}

TEST_F(InterfaceTest, APictureShowsFillsClipsAndTextInOneDrawCall) {
    platform::Window window({.width = 360, .height = 640, .offscreen = true});
    Show("\n  Back: {Image: {color: '000000'}}");
    // A black canvas alone gives the number of draw calls to compare with, and stays behind the
    // second one as a dark background.
    const int bareCalls = window.Draw().drawCalls;
    Show(R"(
      Dial: {Rect: {anchor: top-left, size: 200}, Image: {fill: 0.75, sweep: clockwise}}
      Hole:
        Rect: {anchor: top-right, size: 200}
        Clip: {}
        children: {Bar: {Rect: {size: 600}, Image: {fill: 0.5}}}
      Mark: {Rect: {size: 400}, Text: {text: █, size: 300, outline: 4}})");
    // Fills, clipping and outlined text must all join the batch that is already there.
    EXPECT_EQ(window.Draw().drawCalls, bareCalls);
    const Bitmap picture = window.LastPicture();
    // The picture is half the screen's size and its y runs downwards. The dial covers 0 to 100
    // both ways and lacks its last quarter, the upper left. The bar's filled half spans 160 to
    // 310, but the clip begins at 260: 280 is lit, 340 lies past the fill, and 240 is cut off.
    for (auto [x, y, lit] : {std::tuple(75, 25, true),
                             {25, 75, true},
                             {25, 25, false},
                             {280, 50, true},
                             {340, 50, false},
                             {240, 50, false},
                             {180, 320, true}}) {
        EXPECT_EQ(picture.At(x, y).g > 0.5f, lit) << x << ", " << y;
    }
}

}  // namespace
}  // namespace engine
