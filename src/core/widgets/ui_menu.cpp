/*
 * Lays out a bar of tabs and animates it when the selection changes. Each tab works out its three
 * possible places once, on creation. The menu then passes the selected index to all its tabs,
 * which pick their own place, and the selected tab also moves the shared highlight and label.
 */
#include "core/widgets/ui_menu.h"

#include "core/text/language_manager.h"
#include "engine/scene/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace talvor {
namespace {

constexpr float kShiftSeconds = 0.2f, kLabelSeconds = 0.3f, kSlideSeconds = 0.5f;
constexpr float kHighlightHeight = 100;
constexpr float kHiddenHeight = -0.15f;  // As a share of the screen's.
constexpr int kNamedTabs = 5;

}  // namespace

ENGINE_COMPONENT(UIMenuItem);

void UIMenuItem::OnCreate() {
    // The selected tab takes two slots, hence the + 1. With 5 icons on a width of 1200 a slot is
    // 200, and tab 2 gets x = -100, 100 or 0, measured from the centre.
    const float slot = Screen::Width() / float(iconCount + 1);
    pos_0.x = slot / 2 + slot * float(id) - Screen::Width() / 2;
    pos_1.x = pos_0.x + slot;
    pos_2.x = pos_0.x + slot / 2;
    pos_2.y = offset;
    // The highlight is shared, so one tab sizes it for all.
    if (id == 0) back->Get<Rect>()->Size({2 * slot, kHighlightHeight});
}

void UIMenuItem::SetPosition(int index) {
    TweenLocalPosition(Owner(), id < index ? pos_0 : id > index ? pos_1 : pos_2, kShiftSeconds);
    TweenScale(Owner(), id == index ? 1 : centerScale, kShiftSeconds);
    // From here on the shared objects are moved, which is left to the selected tab.
    if (id != index) return;
    TweenLocalPosition(back, {pos_2.x, 0, back->LocalPosition().z}, kShiftSeconds);
    if (id < kNamedTabs) label->Get<Text>()->Value(LanguageManager::GetTextByKey(LanguageKey::主页_7, id));
    label->LocalPosition({pos_2.x, 0, 0});
    label->Scale(0);
    TweenScale(label, 1.0f, kLabelSeconds);
}

ENGINE_COMPONENT(UIMenu);

void UIMenu::OnFirstFrame() {
    // Places the tabs for the initial index before there has been a click.
    SortIcon();
    for (int tab = 0; tab < int(items.size()); ++tab)
        items[tab]->Get<Button>()->OnClick.Add(this, [this, tab] { MenuClicked(tab); });
}

void UIMenu::MenuClicked(int ind) {
    index = ind;
    SortIcon();
}

void UIMenu::SortIcon() {
    for (const Ref<UIMenuItem>& item : items) item->SetPosition(index);
}

void UIMenu::MovePoint(bool show) {
    // Hidden on a screen 1000 high, the bar slides to y = -150.
    TweenPosition(Owner(), Axis::Y, show ? 0 : Screen::Height() * kHiddenHeight, kSlideSeconds);
}

}  // namespace talvor
