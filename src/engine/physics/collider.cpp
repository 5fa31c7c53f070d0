/*
 * Ties a collider's hooks to the collision world: enabling adds it, disabling removes it, and a
 * move only marks it stale, so that its shape is worked out later. Shapes take the world scale
 * without its sign, so mirrored objects keep positive sizes.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_world.h"

namespace engine {

ENGINE_COMPONENT(Collider);
ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);
ENGINE_COMPONENT(CapsuleCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    Owner().WatchMoves();
    Use<CollisionWorld>().Add(*this);
}

void Collider::OnDisable() {
    Use<CollisionWorld>().Remove(*this);
}

void Collider::OnMoved() {
    if (Live()) Use<CollisionWorld>().MarkStale(*this);
}

Shape Collider::CapsuleShape(float radius, float height) const {
    Vec3 scale = glm::abs(Owner().WorldScale());
    radius *= std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 leave a half core of 0.5; a height below the diameter leaves 0, a
    // sphere.
    Vec3 halfCore{0, std::max(height * scale.y / 2 - radius, 0.0f), 0};
    return {Shape::Kind::Capsule, Owner().ToWorld(centre_), Owner().Rotation(), halfCore, radius};
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(Owner().ToWorld(Centre()), glm::abs(size_ * Owner().WorldScale()), Owner().Rotation());
}

Shape SphereCollider::WorldShape() const {
    Vec3 scale = glm::abs(Owner().WorldScale());
    return Shape::Sphere(Owner().ToWorld(Centre()), radius_ * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
