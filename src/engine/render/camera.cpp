/*
 * Keeps the enabled cameras in the order they were switched on, and converts points between world,
 * viewport and canvas. The screen conversions are the viewport ones scaled by the canvas size.
 * Both directions use Spread, so they undo each other except very near the camera's own plane.
 */
#include "engine/render/camera.h"

#include "engine/scene/input.h"

namespace engine {
namespace {

// Keeps a point in the camera's own plane from dividing by zero.
constexpr float kLeastDepth = 1e-5f;

std::vector<Ref<Camera>> liveCameras;
RUN_STATICS(liveCameras);

}  // namespace

ENGINE_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    return liveCameras.empty() ? nullptr : liveCameras.back();
}

void Camera::OnEnable() {
    liveCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(liveCameras, Ref<Camera>(this));
}

// Half the picture's width and height at distance 1: for 90 degrees at 16:9, about (1.78, 1).
Vec2 Camera::Spread() const {
    return Screen::Size() / Screen::Height() * std::tan(fieldOfView * kDegToRad / 2);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Position());
    const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    // The z returned is the true one, negative for a point behind the camera.
    return {Vec2(seen) / (Spread() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Position() + Owner().Rotation() * (Vec3((Vec2(point) * 2.0f - 1.0f) * Spread(), 1) * point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(Screen::Size(), 1));
}

Camera::Ray Camera::ScreenRay(Vec2 point) const {
    return {ScreenToWorld({point, nearClip}), Normalized(ScreenToWorld({point, 1}) - Position())};
}

View Camera::CurrentView() const {
    return {Position(), Owner().Rotation(), fieldOfView, Screen::Width() / Screen::Height(), nearClip, farClip};
}

}  // namespace engine
