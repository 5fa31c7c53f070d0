/*
 * Answers one-off overlap and ray questions from the bodies in the collision world, and turns the
 * scene's lists of layer names into the bit masks handed to that world.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collision_world.h"

namespace engine {

ENGINE_COMPONENT(LayerMatrix);

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
    const Shape sphere = Shape::Sphere(centre, radius);
    std::vector<Ref<Collider>> found;
    for (const Body* body : Use<CollisionWorld>().Near(centre, sphere.Reach(), layers))
        if (Touch(sphere, body->shape)) found.emplace_back(body->collider);
    return found;
}

std::optional<RayHit> Physics::Raycast(Vec3 from, Vec3 direction, float distance, LayerMask layers) {
    // Also cuts an infinite distance, which times a zero in the direction would make the ray's end
    // NaN.
    constexpr float kLongestRay = 1e4f;
    return Use<CollisionWorld>().Raycast(from, from + Normalized(direction) * std::min(distance, kLongestRay), layers);
}

void LayerMatrix::OnBound() {
    LayerTable table;
    table.fill(kAllLayers);
    for (const auto& [name, others] : meets) {
        LayerMask accepted = 0;
        for (const std::string& other : others) accepted |= LayerBit(other);
        table[LayerIndex(name)] &= accepted;
        // A pair meets only if both sides allow it: a listed layer is struck from the mask of each
        // layer it leaves out.
        for (size_t other = 0; other < table.size(); ++other)
            if (!(accepted >> other & 1)) table[other] &= ~LayerBit(name);
    }
    Use<CollisionWorld>().Matrix(table);
}

}  // namespace engine
