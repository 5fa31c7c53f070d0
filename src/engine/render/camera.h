#pragma once

#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace engine {

/// Looks along its object's forward axis. Its conversions need no picture to be drawn. A screen point is in canvas
/// units from the bottom left, a viewport point runs from 0 to 1, and the z of both is the distance ahead of the
/// camera.
class Camera : public Component {
public:
    struct Ray {
        Vec3 origin, direction;
    };

    /// The one that the picture is taken with: of the live ones, the last to be enabled. Empty when there is none.
    static Ref<Camera> Main();

    float fieldOfView = 65;  ///< Vertical.
    float nearClip = 0.3f;
    float farClip = 150;
    FIELDS(fieldOfView, nearClip, farClip);

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    /// From the near plane, with a direction of length 1.
    Ray ScreenRay(Vec2 point) const;
    View CurrentView() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 Spread() const;
};

}  // namespace engine
