#pragma once

#include "core/prelude.h"
#include "engine/ui/pointer.h"

namespace engine {
class Rect;
class TextInput;
}  // namespace engine

// The developer's camera for filming: three drag pads on the HUD, their settings, and the editor of those.
namespace talvor {

class SwitchButton;

/// A pad that reports the direction of a drag in every frame, whatever its length, and zero once on release.
class GMCameraBtn : public Behaviour, public PressHandler, public DragHandler {
public:
    std::function<void(Vec3)> MoveAction;
    Vec3 dir;

    void OnPointerDown(const Pointer& pointer) override { BeginPos = Vec3(pointer.position, 0); }
    void OnPointerUp(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override { dir = Normalized(Vec3(pointer.position, 0) - BeginPos); }
    void OnFrame() override;

private:
    Vec3 BeginPos;
};

/// The scene's camera settings. Its routines are shots that take the rig over from the follow camera; a developer
/// starts them from code.
class GMCameraTool : public Behaviour {
public:
    static inline Ref<GMCameraTool> _instance;

    /// The tool exists and is switched on, and the hero is not flying.
    static bool MayMove();
    /// For the HUD's camera buttons: 2 glides the pads' camera back, 0 and 1 do nothing.
    void PlayAnim(int index);

    /// Orbits by the right pad, without end.
    Routine PlayRota();
    /// Zooms by the middle pad, without end.
    Routine PlayPush();
    /// Undoes both, and gives the rig back to the follow camera.
    Routine Back();
    /// Raises the point that the rig looks at to `center`.
    Routine moveCenter(bool back);

    bool openAnim = false;
    float rotaSpeed = 10, nearSpeed = 10;  ///< Degrees a second, of orbit and of field of view.
    float nearHeight = 2;                  ///< Units a second.
    float resetSpeed = 1;                  ///< Returns a second.
    float defaultHeight = 17.4f;
    float center = 2;
    FIELDS(openAnim, rotaSpeed, nearSpeed, nearHeight, resetSpeed, defaultHeight, center);

private:
    static constexpr float kRestingCenter = -0.7f;

    void OnCreate() override { _instance = this; }

    float centerPoint = kRestingCenter, allAngle = 0;
    bool moving = false;
};

/// On the HUD: shows the pads to a developer, and moves the camera by their vertical direction.
class GMCameaTool : public Behaviour {
public:
    void UpDown_Event(Vec3 dir);
    void NearFarm_Event(Vec3 dir);
    void Rota_Event(Vec3 dir);
    void LookPlayer();
    void ResetTransform();

    static Vec2 GetUiToScreenPos(const Rect& rect, float& width, float& height);
    static bool IsTouchInUi(Vec2 point, Vec2 corner, Vec2 size);

    void OnMessage(Message& message) override { message.Handle("ResetTransform", this, &GMCameaTool::ResetTransform); }

private:
    void OnFirstFrame() override;
    Routine Back2Zero();

    Ref<GMCameraBtn> updawn_UI, nearFarm_UI, rota_UI;
    FIELDS(updawn_UI, nearFarm_UI, rota_UI);

    float angle = 0;  ///< Orbited so far.
};

/// Edits the camera settings; they are written back when its panel closes.
class GMCameraUI : public Behaviour {
    void OnFirstFrame() override;
    void OnDestroy() override;
    std::array<std::pair<Ref<TextInput>, float*>, 4> Speeds() const;

    Ref<SwitchButton> button;
    Ref<TextInput> input_RotaSpeed, input_ScaleSpeed, input_ScaleHeight, input_ResetSpeed;
    FIELDS(button, input_RotaSpeed, input_ScaleSpeed, input_ScaleHeight, input_ResetSpeed);
};

}  // namespace talvor
