/*
 * Holds the two kinds of cell on the compose panel and the order of its list. A tap on a list cell
 * sends its index to the panel, while a tap on a filled slot empties that slot and then tells the
 * panel.
 */
#include "items/screens/compose_items.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "items/screens/compose_panel.h"

namespace talvor {
namespace {

constexpr float kDropScale = 1.25f, kDropSeconds = 0.15f;

}  // namespace

ENGINE_COMPONENT(ComposeItem);
ENGINE_COMPONENT(ComposeBagItem);

int ComposeData::CompareTo(const ComposeData& other) const {
    // The operands are swapped to put high quality first: quality 3 against 1 gives -2. Ids are
    // not swapped, so 5 against 9 gives -4.
    if (quality != other.quality) return int(other.quality) - int(quality);
    return id != other.id ? id - other.id : other.level - level;
}

void ComposeItem::OnCreate() {
    if (button) button->OnClick.Add(this, &ComposeItem::ClickedButton);
}

void ComposeItem::Put(const ComposeData& equipment, int position) {
    data = equipment;
    index = position;
    frame->ShowReward(data.id, data.level);
    // The result slot has no button and appears without the drop.
    if (!button) return;
    Owner().Scale(kDropScale);
    TweenScale(Owner(), 1, kDropSeconds).RealTime();
}

void ComposeItem::Clean() {
    data = {};
    // The index alone marks a slot as empty, as IsEmpty tests it.
    index = -1;
    frame->Clear(hint);
}

void ComposeItem::ClickedButton() {
    if (IsEmpty()) return;
    // Cleared before the call, so the panel already finds this slot empty in UnPut.
    Clean();
    Owner().GetInParents<ComposePanel>()->UnPut();
}

void ComposeBagItem::OnCreate() {
    button->OnClick.Add(this, &ComposeBagItem::ChoseItem);
}

void ComposeBagItem::Show(int position, const ComposeData& entry, bool showbt, bool showPoint) {
    index = position;
    equipment = entry;
    frame->Show(entry.id, std::to_string(entry.level));
    point->Active(showPoint);
    equiIcon->Active(!entry.inBag);
    SetActivity(showPoint);
    // Cells are reused, so a tick left from the previous entry has to go.
    SetChosen(false);
    Owner().Active(showbt);
}

void ComposeBagItem::ChoseItem() {
    Owner().GetInParents<ComposePanel>()->ChoseItem(index);
}

bool ComposeBagItem::canused() const {
    return Owner().Active() && button->Interactable();
}

void ComposeBagItem::SetActivity(bool show) {
    button->Interactable(show);
    shade->Active(!show);
}

}  // namespace talvor
