/*
 * Fills one reward card and passes clicks on it to the callback given last. The button is wired
 * once at creation and looks the callback up at click time, so AddEvent may come later or be
 * repeated, and a card without a callback ignores clicks.
 */
#include "items/chests/chest_items.h"

#include "combat/loot/loot.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment.h"

namespace talvor {
namespace {

constexpr float kDealSeconds = 0.28f;

}  // namespace

ENGINE_COMPONENT(ChestItems);

void ChestItems::OnCreate() {
    if (const Ref<Button> button = Owner().Get<Button>())
        button->OnClick.Add(this, [this] {
            if (clickCallback) clickCallback(_index);
        });
}

void ChestItems::Show(int id, std::string size, std::string note) {
    Owner().Active(true);
    frame->Show(id, std::move(size));
    frame->frame->sprite = ItemFrame::FrameOf(RewardQuality(id));
    text_Name->Value(ItemFrame::Definition(id).equName());
    text_Msg->Owner().Parent()->Active(!note.empty());
    text_Msg->Value(std::move(note));
}

void ChestItems::AddEvent(int index, std::function<void(int)> click) {
    _index = index;
    clickCallback = std::move(click);
}

void ChestItems::Deal(float delay) {
    // A card dealt again must drop its running tween, or both would set the scale. It starts at
    // zero width, and real time keeps it moving while game time stands still.
    KillTweens(Owner());
    Owner().Scale({0, 0.8f, 1});
    TweenScale(Owner(), 1.0f, kDealSeconds).With(Ease::OutBack).Delay(delay).RealTime();
}

}  // namespace talvor
