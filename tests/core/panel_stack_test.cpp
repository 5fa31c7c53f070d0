/*
 * Checks how UIManager keeps its stack of panels: what a push, a pop or a panel's own close does
 * to the order and to which panel takes input. Panels() lists the names from the bottom up,
 * starting with GamePanel, the HUD, which is there once StartPlaying is done.
 */
#include "core/panels/base_panel.h"
#include "core/panels/ui_manager.h"
#include "engine/ui/element.h"
#include "tests/support/game_test.h"

namespace talvor {
namespace {

using testing::ElementsAre;

struct PanelStackTest : GameTest {
    void SetUp() override { StartPlaying(); }
    UIManager& Stack() { return UIManager::Instance(); }
};

TEST_F(PanelStackTest, APanelOnTopIsNotOpenedTwice) {
    Stack().PushPanel(UIPanelType::SetPanel);
    Stack().PushPanel(UIPanelType::SetPanel);
    EXPECT_THAT(Panels(), ElementsAre("GamePanel", "SetPanel"));
}

TEST_F(PanelStackTest, ACoveredPanelIsDeafUntilItIsUncovered) {
    Stack().PushPanel(UIPanelType::SetPanel);
    Ref<BasePanel> settings = Stack().Top();
    Stack().PushPanel(UIPanelType::LevelUpPanel);
    Ref<BasePanel> banner = Stack().Top();
    EXPECT_FALSE(settings->canvasGroup().takesInput);
    Stack().PopPanel();
    Wait(0.1f);
    // The popped panel is gone by now, so its Ref tests false.
    EXPECT_FALSE(banner);
    EXPECT_TRUE(settings->canvasGroup().takesInput);
}

TEST_F(PanelStackTest, APanelClosesItselfFromUnderAnother) {
    Stack().PushPanel(UIPanelType::SetPanel);
    Ref<BasePanel> settings = Stack().Top();
    Stack().PushPanel(UIPanelType::LevelUpPanel);
    settings->CloseSelf();
    // The second call finds the panel already closed and must not take LevelUpPanel off in its
    // place.
    settings->CloseSelf();
    EXPECT_THAT(Panels(), ElementsAre("GamePanel", "LevelUpPanel"));
}

TEST_F(PanelStackTest, TheHudComesBackUnderWhatOpenedWhileItWasAway) {
    // As on a journey home from the sky: the stack is emptied, and an offer opens before the HUD is back.
    while (Stack().StackCount() > 0) Stack().PopPanel();
    Stack().PushPanel(UIPanelType::SetPanel);
    // GamePanel is pushed last but goes to the bottom, and SetPanel stays on top.
    Stack().PushPanel(UIPanelType::GamePanel);
    EXPECT_THAT(Panels(), ElementsAre("GamePanel", "SetPanel"));
    const auto& drawn = Stack().CanvasTransform()->Children();
    const auto place = [&](const Ref<BasePanel>& panel) {
        return std::ranges::find(drawn, &panel->Owner()) - drawn.begin();
    };
    // The order of the canvas children must agree with the stack, or the HUD would be drawn over
    // the panel that covers it.
    EXPECT_LT(place(Stack().Panels().front()), place(Stack().Top()));
    // The first Back closes SetPanel; the second must leave the HUD standing.
    Back();
    Back();
    EXPECT_THAT(Panels(), ElementsAre("GamePanel"));
    EXPECT_TRUE(Stack().Top()->canvasGroup().takesInput);
}

}  // namespace
}  // namespace talvor
