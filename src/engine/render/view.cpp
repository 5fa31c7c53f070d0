/*
 * Builds a camera's axes, its left-handed projection and the six frustum planes that Sees tests
 * spheres against.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

View::View(Vec3 position, Quat rotation, float fieldOfView, float aspect, float nearClip, float farClip)
    : position(position),
      right(rotation * Vec3(1, 0, 0)),
      up(rotation * Vec3(0, 1, 0)),
      forward(rotation * Vec3(0, 0, 1)),
      spread(Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2)),
      viewProjection(glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip) *
                     glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(Mat4(1), -position)) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; i++) {
        // Adding or subtracting a row gives the two opposite planes of one axis. Dividing by the
        // normal's length makes the dot product in Sees a distance in world units.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        planes_[i] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(const BoundingSphere& sphere) const {
    // Rejects a sphere only if it lies wholly behind one plane, so one just outside a corner may
    // still pass.
    return std::ranges::all_of(planes_,
                               [&](Vec4 plane) { return glm::dot(plane, Vec4(sphere.centre, 1)) >= -sphere.radius; });
}

}  // namespace engine
