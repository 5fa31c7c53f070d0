/*
 * Lets a developer tune combat through sliders and switches whose values live in static fields.
 * Each control writes its field as soon as it changes, and the events raised on exit tell the
 * listeners to read the fields again. `index` has to be set before `OnEnter`, which picks the
 * title and the view by it.
 */
#include "tools/gm_level_panel.h"

#include "core/widgets/switch_button.h"
#include "engine/core/numbers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tools/gm_drop.h"

namespace talvor {
namespace {

// `OnExit` reads this many rows with `at`, so a shorter list throws.
constexpr size_t kRowsReadOnExit = 3;

}  // namespace

ENGINE_COMPONENT(GMLevelPanel);
ENGINE_COMPONENT(GMSkillCool);

void GMLevelPanel::OnFirstFrame() {
    button_open->OnClick.Add(this, [this] { ShowView(true); });
    for (const Ref<Button>& button : {button_Canel, button_close, button_Save})
        button->OnClick.Add(this, &GMLevelPanel::OnExit);

    // The listener is added last, so the starting value passes through the handler just once, by
    // the direct call that fills the label.
    const auto wire = [this](Slider& slider, float value, void (GMLevelPanel::*change)(float)) {
        slider.SetSilently(value);
        (this->*change)(value);
        slider.OnChanged.Add(this, change);
    };
    wire(*slider_索敌范围, rangeAdd, &GMLevelPanel::ChangeAllRange);
    wire(*slider_血量, lifeAdd, &GMLevelPanel::ChangeLife);
    wire(*slider_拾取半径, pickupRange, &GMLevelPanel::ChangeRange);
    wire(*slider_怪物数量, float(enemysize), &GMLevelPanel::ChangeSize);
    wire(*slider_怪物数量2, enemysize2, &GMLevelPanel::ChangeSize2);
    slider_怪物数量2_text->Value("x" + F0(enemysize2));

    button_AutoAttack->SetValue(autoAttck, false);
    button_Invincible->SetValue(invincible, false);
    button_AutoAttack->onValueChanged.Add(this, &GMLevelPanel::AutoAttack);
    button_Invincible->onValueChanged.Add(this, &GMLevelPanel::Invincible);
    Content_main->ScrollToTop();
    Content_skill->ScrollToTop();
}

void GMLevelPanel::OnEnter() {
    Owner().Scale(1);
    Owner().MoveToLast();
    const std::string title = index < 0 ? "所有关卡" : fmt::format("关卡{}", index);
    text_Name0->Value(title);
    text_Name1->Value(title);
    ShowView(index < 0);
}

// Exactly one of the two panels is active afterwards, and the view that belongs to it starts at
// its top.
void GMLevelPanel::ShowView(bool allLevels) {
    panelMin->Active(!allLevels);
    panelEditor->Active(allLevels);
    (allLevels ? Content_main : Content_skill)->ScrollToTop();
}

void GMLevelPanel::OnExit() {
    Owner().Scale(0);
    // Every row replaces the shared weights, so the last row's remain. `GetDrop` reads its own row
    // again before drawing.
    for (size_t row = 0; row < kRowsReadOnExit; ++row) 掉落控制.at(row)->ResetWeight();
    for (const Event<>* event : {&Action_Range, &Action_Lift, &Action_PickUp, &Action_Refresh, &Action_Auto,
                                 &Action_Invincible, &Action_Timer})
        (*event)();
}

void GMLevelPanel::ChangeAllRange(float value) {
    slider_索敌范围_text->Value(F2(rangeAdd = value));
}

void GMLevelPanel::ChangeLife(float value) {
    slider_血量_text->Value(F2(lifeAdd = value));
}

void GMLevelPanel::ChangeRange(float value) {
    slider_拾取半径_text->Value(F2(pickupRange = value));
}

// The label is made from the stored integer, so it shows the number that is in force.
void GMLevelPanel::ChangeSize(float value) {
    slider_怪物数量_text->Value(F0(enemysize = ToInt(value)));
}

void GMLevelPanel::ChangeSize2(float value) {
    slider_怪物数量2_text->Value("x" + F2(enemysize2 = value));
}

void GMSkillCool::OnFirstFrame() {
    text_0->Value(F1(slider_Skill0->Value()));
    text_1->Value(F1(slider_Skill1->Value()));
    text_2->Value(F1(slider_Skill2->Value()));
}

}  // namespace talvor
