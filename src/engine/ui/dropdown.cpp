/*
 * Shows the chosen option in a label and, when opened, builds a temporary list of buttons under
 * the outermost canvas. A screen-wide backdrop button closes the list on a click elsewhere, while
 * a click on a row closes it and sets the value. The list is built anew each time from the current
 * options, and list_ tells whether one is open. Replacing the options or disabling the control
 * closes it, so its rows don't outlive the options they were made from.
 */
#include "engine/ui/dropdown.h"

#include <utility>

#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr int kListOrder = 1000;
constexpr float kMaxRows = 7.5f;  // The half row shows that there are more.
constexpr float kListPadding = 10;
constexpr float kScreenMargin = 12;
constexpr float kLabelMargin = 10;

Ref<Rect> AddRect(std::string name, const Ref<Object>& parent) {
    return NewObject(std::move(name), parent)->Add<Rect>();
}

/// Below the field when there is room, else on the side that has more.
Area ListArea(const Area& field, float height) {
    // With a field from y 100 to 140 on a screen 720 high, 88 is free below and 568 above, so a
    // list of height 320 goes above, from 140 to 460. When neither side has room it is cut to the
    // larger one and scrolls.
    const float below = field.min.y - kScreenMargin;
    const float above = Screen::Height() - field.max.y - kScreenMargin;
    if (below >= height || below >= above) {
        return {{field.min.x, field.min.y - std::min(height, below)}, {field.max.x, field.min.y}};
    }
    return {{field.min.x, field.max.y}, {field.max.x, field.max.y + std::min(height, above)}};
}

}  // namespace

ENGINE_COMPONENT(Dropdown);

void Dropdown::Value(int index) {
    const int before = value_;
    SetSilently(index);
    // Compared after clamping, so an index out of range that lands on the current value raises no
    // event.
    if (value_ != before) OnChanged(value_);
}

void Dropdown::SetSilently(int index) {
    // With 3 options, 7 becomes 2. Without options the result is 0, which is no valid index, so
    // Caption checks for that.
    value_ = std::max(0, std::min(index, int(options_.size()) - 1));
    label_->Value(Caption());
    if (const Ref<Object> icon = Owner().Find("Icon")) icon->Get<Image>()->sprite = IconOf(value_);
}

std::string Dropdown::Caption() const {
    return options_.empty() ? "" : options_.at(value_);
}

void Dropdown::Options(std::vector<std::string> options, std::vector<Asset<Sprite>> icons) {
    Close();
    options_ = std::move(options);
    icons_ = std::move(icons);
    // Clamps the old choice to the new options without raising OnChanged.
    SetSilently(value_);
}

void Dropdown::Open() {
    if (list_ || options_.empty()) return;
    // The nearest canvas may be a nested one with a smaller rectangle, so the search climbs to the
    // one that covers the screen.
    Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
    while (!canvas->IsOutermost()) canvas = canvas->Owner().Parent()->GetInParents<Canvas>();
    list_ = NewObject("DropdownList", canvas->Owner());
    list_->Add<Canvas>()->order = kListOrder;
    const Ref<Button> backdrop = list_->Add<Button>();
    // A control's press zoom applies to everything below it, so any other scale would shrink the
    // whole list.
    backdrop->pressScale = 1;
    backdrop->OnClick.Add(this, &Dropdown::Close);

    // 12 options at a row height of 40 give 7.5 * 40 + 2 * 10 = 320.
    const float rows = std::min(float(options_.size()), kMaxRows);
    const Area area = ListArea(Frame().ScreenArea(), rows * rowHeight_ + 2 * kListPadding);
    // These are distances from the screen's edges, so they fit only while the list's own rectangle
    // covers the screen.
    const Margins around{area.min, Screen::Size() - area.max};
    const Ref<Rect> back = AddRect("Back", list_);
    back->Margin(around);
    const Ref<Image> image = back->Owner().Add<Image>();
    const Ref<Image> own = Get<Image>();
    // Without a list sprite the field's own image lends both its sprite and its colour.
    image->sprite = listSprite_ || !own ? listSprite_ : own->sprite;
    if (own && !listSprite_) image->color = own->color;

    const Ref<Rect> view = AddRect("View", list_);
    view->Margin({around.low + kListPadding, around.high + kListPadding});
    const Ref<Rect> content = AddRect("Content", view->Owner());
    content->Anchoring({{{0, 1}, {1, 1}}});
    content->Height(float(options_.size()) * rowHeight_);
    content->Owner().Add<ColumnLayout>()->gap = {};
    for (int i = 0; i < int(options_.size()); ++i) AddRow(i, content->Owner());
    // Comes after the rows, since it looks up the chosen one as a child by its index.
    view->Owner().Add<ScrollView>()->CentreOn(*content->Owner().Child(value_).Get<Rect>());
}

void Dropdown::AddRow(int index, const Ref<Object>& content) {
    const Ref<Rect> rect = AddRect(std::to_string(index), content);
    rect->Anchoring({{{0, 1}, {1, 1}}});
    rect->Height(rowHeight_);
    Object& row = rect->Owner();
    if (index == value_) row.Add<Image>()->color = highlight_;
    // Closing first leaves list_ empty, so an OnChanged handler can open the list again.
    row.Add<Button>()->OnClick.Add(this, [this, index] {
        Close();
        Value(index);
    });

    if (IconOf(index)) {
        const Ref<Rect> square = AddRect("Icon", row);
        square->Anchoring({{{0, 0}, {0, 1}}});
        square->Width(rowHeight_);
        const Ref<Image> icon = square->Owner().Add<Image>();
        icon->sprite = IconOf(index);
        icon->keepAspect = true;
    }

    const Ref<Rect> inner = AddRect("Label", row);
    // Room for an icon is kept in all rows once there are icons, so labels line up even where a
    // row has none.
    inner->Margin({{kLabelMargin + (icons_.empty() ? 0 : rowHeight_), 0}, {kLabelMargin, 0}});
    const Ref<Text> text = inner->Owner().Add<Text>();
    text->CopyStyle(*label_);
    text->Value(options_[index]);
}

void Dropdown::Close() {
    Destroy(std::exchange(list_, {}));
}

void Dropdown::OnBound() {
    Control::OnBound();
    // A label that is already set takes precedence over the child of that name.
    if (const Ref<Object> child = Owner().Find("Label"); child && !label_) label_ = child->Get<Text>();
    if (!label_) throw Fault("the drop-down has no label");
    SetSilently(value_);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

}  // namespace engine
