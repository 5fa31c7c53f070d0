/*
 * Moves the camera by drag pads, in two separate ways. `GMCameaTool` gets callbacks from the HUD's
 * pads, checks `MayMove`, and undoes its changes in `Back2Zero`. The routines of `GMCameraTool`
 * poll the pads every frame instead, and `Back` undoes them. Each side keeps its own orbit total,
 * and `isSkill` is set while a shot holds the rig. Both take their speeds from the one
 * `GMCameraTool`, which `GMCameraUI` edits.
 */
#include "tools/panels/gm_camera.h"

#include "combat/control/camera_fllow.h"
#include "combat/hero/player_controller.h"
#include "core/widgets/switch_button.h"
#include "engine/core/numbers.h"
#include "engine/render/camera.h"
#include "engine/ui/text_input.h"

namespace talvor {
namespace {

constexpr float kNormalFieldOfView = 65;

Vec3 HeroPosition() {
    return PlayerController::_instance->Position();
}

Object& Rig() {
    return CameraFllow::_instance->Owner();
}

/// Looked up each time, for the HUD is made anew after story scenes.
Ref<GMCameraBtn> FindPad(std::string_view path) {
    const Ref<Object> pad = FindObject(path);
    return pad ? pad->Get<GMCameraBtn>() : nullptr;
}

}  // namespace

ENGINE_COMPONENT(GMCameraBtn);
ENGINE_COMPONENT(GMCameraTool);
ENGINE_COMPONENT(GMCameaTool);
ENGINE_COMPONENT(GMCameraUI);

void GMCameraBtn::OnPointerUp(const Pointer&) {
    dir = kZero;
    // `OnFrame` skips a zero direction, so the release is reported here, once.
    if (MoveAction) MoveAction(dir);
}

void GMCameraBtn::OnFrame() {
    if (dir != kZero && MoveAction) MoveAction(dir);
}

bool GMCameraTool::MayMove() {
    // Callers rely on the first test: they use `_instance` without a check of their own once this
    // has returned true.
    return _instance && _instance->openAnim && !GameManager::instance->IsFlying();
}

void GMCameraTool::PlayAnim(int index) {
    if (!MayMove() || index == 0 || index == 1) return;
    // The message is handled by `GMCameaTool::ResetTransform` on the HUD.
    if (const Ref<Object> hud = FindObject("GamePanel(Clone)")) hud->Send("ResetTransform");
}

Routine GMCameraTool::PlayRota() {
    CameraFllow::_instance->isSkill = true;
    while (true) {
        if (const Ref<GMCameraBtn> rota_UI = FindPad("GamePanel(Clone)/GMCameaTool_R")) {
            // Aimed anew each frame, because `moveCenter` may be changing `centerPoint` meanwhile.
            Rig().LookAt(HeroPosition() + kUp * centerPoint);
            const float turn = rotaSpeed * Clock::Delta() * rota_UI->dir.y;
            // Summed up so that `Back` knows how far to turn back. A pad held straight up has
            // `dir.y` 1, which at a speed of 10 gives 10 degrees a second.
            allAngle += turn;
            Rig().RotateAround(HeroPosition(), kUp, turn);
        }
        co_await NextFrame();
    }
}

Routine GMCameraTool::PlayPush() {
    CameraFllow::_instance->isSkill = true;
    StartRoutine(&GMCameraTool::moveCenter, false);
    while (true) {
        if (const Ref<GMCameraBtn> nearFarm_UI = FindPad("GamePanel(Clone)/GMCameaTool_C"))
            Camera::Main()->fieldOfView += nearFarm_UI->dir.y * Clock::Delta() * nearSpeed;
        co_await NextFrame();
    }
}

Routine GMCameraTool::moveCenter(bool back) {
    // A second raise is refused while one runs; the call from `Back` always goes through.
    if (moving && !back) co_return;
    moving = true;
    for (float t = 0; t < 1;) {
        t += Clock::Delta();
        // Starts from the present value each time while `t` grows, so the point eases towards
        // `center` within a second.
        centerPoint = Lerp(centerPoint, center, t);
        co_await NextFrame();
    }
    moving = false;
}

Routine GMCameraTool::Back() {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 start = camera->Owner().LocalPosition();
    StartRoutine(&GMCameraTool::moveCenter, true);
    for (float t = 0; t < 1;) {
        const float step = Clock::Delta() * resetSpeed;
        t += step;
        // `allAngle` stays fixed during the loop and the steps add up to about 1. For 90 degrees,
        // a reset speed of 1 and frames of 0.02 seconds, each frame turns 1.8 degrees back.
        // `resetSpeed` must be above 0 for the loop to end.
        Rig().RotateAround(HeroPosition(), kUp, -allAngle * step);
        Rig().Position(WithY(Rig().Position(), Lerp(Rig().Position().y, HeroPosition().y + defaultHeight, t)));
        camera->fieldOfView = Lerp(camera->fieldOfView, kNormalFieldOfView, t);
        camera->Owner().LocalPosition(Lerp(start, kZero, t));
        Rig().LookAt(HeroPosition() + kUp * centerPoint);
        co_await NextFrame();
    }
    allAngle = 0;
    CameraFllow::_instance->ToIdle();
    // `moveCenter` leaves the point at `center`, so the resting height is restored here.
    centerPoint = kRestingCenter;
    moving = false;
}

void GMCameaTool::OnFirstFrame() {
    for (const auto& pad : {updawn_UI, nearFarm_UI, rota_UI}) pad->Owner().Active(GameManager::InDeveloperMode());
    // The callbacks hold a plain pointer to this tool, so the pads must not call them after it is
    // gone.
    updawn_UI->MoveAction = std::bind_front(&GMCameaTool::UpDown_Event, this);
    nearFarm_UI->MoveAction = std::bind_front(&GMCameaTool::NearFarm_Event, this);
    rota_UI->MoveAction = std::bind_front(&GMCameaTool::Rota_Event, this);
}

void GMCameaTool::UpDown_Event(Vec3 dir) {
    if (!GMCameraTool::MayMove()) return;
    Object& camera = Camera::Main()->Owner();
    // Moves the camera inside the rig, which lets `Back2Zero` undo it by bringing the local height
    // to 0.
    camera.LocalPosition(camera.LocalPosition() + kUp * (dir.y * Clock::Delta() * GMCameraTool::_instance->nearHeight));
    LookPlayer();
}

void GMCameaTool::NearFarm_Event(Vec3 dir) {
    if (!GMCameraTool::MayMove()) return;
    Camera::Main()->fieldOfView += dir.y * Clock::Delta() * GMCameraTool::_instance->nearSpeed;
    LookPlayer();
}

void GMCameaTool::Rota_Event(Vec3 dir) {
    if (!GMCameraTool::MayMove()) return;
    const float turn = dir.y * GMCameraTool::_instance->rotaSpeed * Clock::Delta();
    angle += turn;
    Rig().RotateAround(HeroPosition(), kUp, turn);
    LookPlayer();
}

void GMCameaTool::LookPlayer() {
    Camera::Main()->Owner().LookAt(HeroPosition());
}

void GMCameaTool::ResetTransform() {
    // Two running copies would both turn the rig and shorten the same `angle`.
    StopRoutine(&GMCameaTool::Back2Zero);
    StartRoutine(&GMCameaTool::Back2Zero);
}

Routine GMCameaTool::Back2Zero() {
    const Ref<Camera> camera = Camera::Main();
    for (float t = 0; t < 1;) {
        t += Clock::Delta() * GMCameraTool::_instance->resetSpeed;
        // Turns back a growing share of what is left: from 90 degrees, `t` = 0.1 turns 9 and
        // leaves 81, then `t` = 0.2 turns 16.2. At `t` = 1 the whole rest goes. As `angle` always
        // holds the rest, a restarted glide continues correctly.
        const float turn = Clamp01(t) * angle;
        angle -= turn;
        Rig().RotateAround(HeroPosition(), kUp, -turn);
        camera->fieldOfView = Lerp(camera->fieldOfView, kNormalFieldOfView, t);
        const Vec3 local = camera->Owner().LocalPosition();
        camera->Owner().LocalPosition(WithY(local, Lerp(local.y, 0, t)));
        LookPlayer();
        co_await NextFrame();
    }
    CameraFllow::_instance->isSkill = false;
    angle = 0;
}

Vec2 GMCameaTool::GetUiToScreenPos(const Rect& rect, float& width, float& height) {
    width = rect.Width();
    height = rect.Height();
    return rect.Position();
}

bool GMCameaTool::IsTouchInUi(Vec2 point, Vec2 corner, Vec2 size) {
    // Points on the border count as outside.
    return all(greaterThan(point, corner)) && all(lessThan(point, corner + size));
}

// Pairs each input with the live setting, for both reading and writing. Callers check `_instance`
// first.
std::array<std::pair<Ref<TextInput>, float*>, 4> GMCameraUI::Speeds() const {
    GMCameraTool& tool = *GMCameraTool::_instance;
    return {{{input_RotaSpeed, &tool.rotaSpeed},
             {input_ScaleSpeed, &tool.nearSpeed},
             {input_ScaleHeight, &tool.nearHeight},
             {input_ResetSpeed, &tool.resetSpeed}}};
}

void GMCameraUI::OnFirstFrame() {
    if (!GMCameraTool::_instance) return;
    for (const auto& [input, speed] : Speeds()) input->SetSilently(FormatGeneral(*speed));
    button->SetValue(GMCameraTool::_instance->openAnim, false);
}

// Inputs that were never shown are empty, so they change nothing.
void GMCameraUI::OnDestroy() {
    if (!GMCameraTool::_instance) return;
    for (const auto& [input, speed] : Speeds()) {
        const std::optional<float> value = input ? ParseFloat(input->Value()) : std::nullopt;
        // Stops at the first input without a number: settings before it in the list are already
        // written, while later ones and the switch keep their values.
        if (!value) return;
        *speed = *value;
    }
    GMCameraTool::_instance->openAnim = button->GetValue();
}

}  // namespace talvor
