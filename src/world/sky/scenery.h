#pragma once

#include "core/prelude.h"

// How islands and stones are strewn through the sky, in the instance and along the ring course.
namespace talvor {

/// A whole number of degrees from -180 to 179.
float RandomAngle();
/// Up, turned by a random angle about the forward axis.
Vec3 RandomSideways();
/// From 60 to 99 away from the object, in the plane that it faces.
Vec3 RandomPointAround(const Object& centre);

/// An island from the pool, at the origin with a random yaw.
Ref<Object> TakeIsland(Asset<Template> island);
/// One of the stones from the pool, with a random turn and size, somewhere round `centre`.
Ref<Object> TakeStone(const std::vector<Asset<Template>>& stones, const Object& centre);

/// Shows `detail` only while the camera is within `distance`.
class NearDetail : public Behaviour {
public:
    Ref<Object> detail;
    float distance = 200;
    FIELDS(detail, distance);

    void OnLateFrame() override;
};

}  // namespace talvor
