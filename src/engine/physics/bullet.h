#pragma once

// For the .cpp files of this folder only: it brings in Bullet's headers.
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/shape.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btTransform PlaceOf(const Shape& shape) {
    const Quat& q = shape.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(shape.centre));
}

/// Calls `work` with Bullet's form of the shape, whose margin is the shape's radius.
template <class F>
auto WithBulletShape(const Shape& shape, F&& work) {
    if (shape.kind == Shape::Kind::Sphere) return work(btSphereShape(shape.radius));
    if (shape.kind == Shape::Kind::Capsule) return work(btCapsuleShape(shape.radius, 2 * shape.halfCore.y));
    btBoxShape box(ToBullet(shape.halfCore));
    box.setMargin(0);
    return work(box);
}

}  // namespace engine
