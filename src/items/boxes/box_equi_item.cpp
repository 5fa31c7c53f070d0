/*
 * Fills a cell with an item, puts it at the box with no size, and tweens it to its place in real
 * time.
 */
#include "items/boxes/box_equi_item.h"

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment.h"

namespace talvor {

ENGINE_COMPONENT(BoxEquiItem);

void BoxEquiItem::Show(int id, Vec3 box, std::optional<Vec3> place) {
    constexpr float kFlightSeconds = 1;
    // value_or evaluates Home even when a place is given, so startpos is noted before the cell is
    // moved to the box.
    const Vec3 to = place.value_or(Home());
    frame->Show(id);
    text_Name->Value(ItemFrame::Definition(id).equName());
    Owner().Active(true);
    Position(box);
    Owner().Scale(0);
    TweenPosition(Owner(), to, kFlightSeconds).With(Ease::OutCubic).RealTime();
    TweenScale(Owner(), 1, kFlightSeconds).With(Ease::OutBack).RealTime();
}

}  // namespace talvor
