/*
 * Shows the worn rings or pets and reports the chosen side. Rings and pets share their handlers,
 * because the caller already knows which pair it asked for.
 */
#include "items/screens/chose_l_or_r.h"

#include "engine/ui/button.h"
#include "items/screens/equipment_item.h"

namespace talvor {

ENGINE_COMPONENT(ChoseLorR);

void ChoseLorR::OnCreate() {
    for (const Ref<Button>& left : {ring_L, pet_L}) left->OnClick.Add(this, &ChoseLorR::ClickRingLeft);
    for (const Ref<Button>& right : {ring_R, pet_R}) right->OnClick.Add(this, &ChoseLorR::ClickRingRight);
    button_Close->OnClick.Add(this, [this] {
        Owner().Active(false);
        OnCancelled();
    });
}

void ChoseLorR::ShowPanel(bool ring, std::function<void(bool)> answer) {
    callBack = std::move(answer);
    // Counts through the slots alongside the buttons, so the four slot numbers must be consecutive
    // in this order. It advances even when a slot is empty.
    for (int place = slot::kLeftRing; const Ref<Button>& button : {ring_L, ring_R, pet_L, pet_R}) {
        button->Owner().Active(ring == (place < slot::kLeftPet));
        if (const OwnedItem worn = ItemAt(BagItemType::穿戴装备, place++))
            button->Owner().GetInChildren<ItemFrame>()->Show(*worn);
    }
    Owner().Active(true);
}

void ChoseLorR::Answer(bool left) {
    // Hidden first, so that the callback may show the panel again.
    Owner().Active(false);
    callBack(left);
}

}  // namespace talvor
