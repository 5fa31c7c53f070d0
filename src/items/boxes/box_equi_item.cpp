#include "items/boxes/box_equi_item.h"

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "items/screens/item_frame.h"
#include "items/store/equipment.h"

namespace talvor {

ENGINE_COMPONENT(BoxEquiItem);

void BoxEquiItem::Show(int id, Vec3 box) {
    constexpr float kFlightSeconds = 1;
    if (!startpos) startpos = Position();
    frame->Show(id);
    text_Name->Value(ItemFrame::Definition(id).equName());
    Owner().Active(true);
    Position(box);
    Owner().Scale(0);
    TweenPosition(Owner(), *startpos, kFlightSeconds).With(Ease::OutCubic).RealTime();
    TweenScale(Owner(), 1, kFlightSeconds).With(Ease::OutBack).RealTime();
}

}  // namespace talvor
