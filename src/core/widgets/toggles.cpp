/*
 * Answers a button's click by raising the event and then running one routine that slides the
 * pointer and afterwards grows the mark.
 */
#include "core/widgets/toggles.h"

#include "engine/ui/button.h"

namespace talvor {

ENGINE_COMPONENT(Toggles);

void Toggles::OnCreate() {
    // The index is captured by value, so each button keeps its own.
    for (int index = 0; index < int(buttons.size()); ++index)
        buttons[index]->OnClick.Add(this, [this, index] { ChangeItem(index); });
}

void Toggles::SetValue(int index) {
    Log("默认{}", index);
    pointer->LocalPosition(points.at(index));
}

void Toggles::ChangeItem(int index) {
    Log("改变按钮{}", index);
    onValueChanged(index);
    // Ends a slide still under way; otherwise two routines would move the pointer at once.
    StopRoutines();
    point->Scale(0);
    StartRoutine(&Toggles::move, index);
}

Routine Toggles::move(int index) {
    const Vec3 start(0, pointer->LocalPosition().y, 0);
    for (float t = 0; t < 1;) {
        // At a turnSpeed of 5, each of the two phases takes 1 / 5 = 0.2 seconds.
        t += Clock::Delta() * turnSpeed;
        pointer->LocalPosition(Lerp(start, points.at(index), t));
        co_await NextFrame();
    }
    for (float t = 0; t < 1;) {
        t += Clock::Delta() * turnSpeed;
        point->Scale(Clamp01(t));
        co_await NextFrame();
    }
}

}  // namespace talvor
