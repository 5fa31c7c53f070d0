#pragma once

#include "core/prelude.h"
#include "engine/ui/pointer.h"

namespace talvor {

/// The events through which the on-screen stick talks to whatever it steers, and through which it is hidden and shown.
class Joystick : public Behaviour {
public:
    static inline Ref<Joystick> _instance;

    static inline Event<> OnJoystickMoveStart;
    static inline Event<Vec2> OnJoystickMoving;  ///< Every late frame of a drag; x right, y up.
    static inline Event<> OnJoystickMoveEnd;     ///< May come more than once for one release.
    static inline Event<bool> OnJoystickHide;    ///< True shows the stick, false hides it.
    static inline Event<bool> OnNormalChanged;   ///< True asks for unit directions, false for the knob's offset.
    RUN_STATICS(OnJoystickMoveStart, OnJoystickMoving, OnJoystickMoveEnd, OnJoystickHide, OnNormalChanged);

    static void ActiveJoystick(bool active) { OnJoystickHide(active); }

private:
    void OnCreate() override { _instance = this; }
};

/// The floating stick: its ring jumps to where the finger goes down, and its knob follows the finger within `range`.
class GUIJoyStick : public Behaviour, public PressHandler, public DragHandler {
public:
    Ref<Object> joystickRing, joystickPoint;
    float range = 200;
    FIELDS(joystickRing, joystickPoint, range);

    bool touching = false;
    bool normalized = true;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Reset(); }
    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { Reset(); }
    void OnLateFrame() override;

private:
    void OnCreate() override;
    void OnDestroy() override { Reset(); }
    void Show(bool show);
    void Reset();

    Vec3 BeginPos, dir;
    Ref<Object> parent, canvas;
};

}  // namespace talvor
