/*
 * Turns a finger's drag into a steering vector and sends it out through the static events of
 * `Joystick`. A press places the ring, a drag stores the knob's offset in `dir`, and the late
 * frame sends that value while `touching` is set, so a finger held still keeps steering. Release,
 * the end of a drag, a change of visibility and destruction end in `Reset`.
 */
#include "combat/control/joystick.h"

namespace talvor {

ENGINE_COMPONENT(Joystick);
ENGINE_COMPONENT(GUIJoyStick);

void GUIJoyStick::OnCreate() {
    parent = Owner().Parent();
    canvas = FindObject("Canvas");
    Joystick::OnJoystickHide.Add(this, &GUIJoyStick::Show);
    Joystick::OnNormalChanged.Add(this, [this](bool on) { normalized = on; });
}

void GUIJoyStick::OnPointerDown(const Pointer& pointer) {
    BeginPos = Vec3(pointer.position, 0);
    joystickRing->Position(BeginPos);
    joystickPoint->Position(BeginPos);
}

void GUIJoyStick::OnBeginDrag(const Pointer&) {
    touching = true;
    Joystick::OnJoystickMoveStart();
}

void GUIJoyStick::OnDrag(const Pointer& pointer) {
    Vec3 currentPos = Vec3(pointer.position, 0) - BeginPos;
    // With the default `range` of 200, an offset of (300, 400) is 500 long and becomes (120, 160).
    if (Length(currentPos) > range) currentPos = Normalized(currentPos) * range;
    joystickPoint->Position(BeginPos + currentPos);
    dir = normalized ? Normalized(currentPos) : currentPos;
}

void GUIJoyStick::OnLateFrame() {
    if (touching) Joystick::OnJoystickMoving(Vec2(dir));
}

void GUIJoyStick::Reset() {
    touching = false;
    dir = kZero;
    for (Ref<Object> part : {joystickRing, joystickPoint})
        if (part) part->LocalPosition(kZero);
    Joystick::OnJoystickMoveEnd();
}

void GUIJoyStick::Show(bool show) {
    // Showing a stick that is already shown stops here, so `Reset` does not cut off a drag under
    // way.
    if (Owner().ActiveInScene() == show) return;
    Owner().Active(show);
    Reset();
    if (!show) return;
    // While its own panel is hidden, the stick stands on the canvas.
    const Ref<Object> home = parent && parent->ActiveInScene() ? parent : canvas;
    if (Owner().Parent() == home) return;
    Owner().Parent(home, false);
    Owner().MoveToFirst();  // Behind the buttons, which would otherwise be out of the finger's reach.
}

}  // namespace talvor
