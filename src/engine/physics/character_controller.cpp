#include "engine/physics/character_controller.h"

#include "engine/core/clock.h"
#include "engine/physics/collision_world.h"

namespace engine {

ENGINE_COMPONENT(CharacterController);

namespace {

constexpr float kGravity = 9.81f;
constexpr float kFastestFall = 50;
/// How fast a walker is pressed down, so that it follows a slope downwards without hopping.
constexpr float kGroundPress = 3;
constexpr float kResolved = 1e-4f;
constexpr int kMostPushes = 6;
constexpr float kMostStrides = 256;

}  // namespace

Shape CharacterController::WorldShape() const {
    Shape capsule = CapsuleShape(radius_, height_);
    capsule.rotation = {};
    return capsule;
}

void CharacterController::Move(Vec3 displacement) {
    Shape capsule = WorldShape();
    if (!Live() || capsule.Empty() || !std::isfinite(Length(displacement))) return;
    const Vec3 start = capsule.centre;
    // A stride of half the radius cannot carry it through a wall, however thin.
    const float strides = std::clamp(std::ceil(Length(displacement) / (capsule.radius / 2)), 1.0f, kMostStrides);
    for (int i = 0; i < strides; ++i) {
        const float feet = capsule.centre.y - capsule.halfCore.y - capsule.radius;
        capsule.centre += displacement / strides;
        capsule.centre = PushedOut(capsule, feet);
    }
    Position(Position() + (capsule.centre - start));
    leftAt_ = Position();
}

void CharacterController::SimpleMove(Vec3 velocity) {
    if (Position() != leftAt_)
        fallSpeed_ = 0;
    else if (grounded_)
        fallSpeed_ = kGroundPress;
    fallSpeed_ = std::min(fallSpeed_ + kGravity * Clock::Delta(), kFastestFall);
    Move(WithY(velocity, -fallSpeed_) * Clock::Delta());
}

Vec3 CharacterController::PushedOut(Shape capsule, float feetBefore) {
    CollisionWorld& world = Use<CollisionWorld>();
    auto solids =
        world.Near(capsule.centre, capsule.Reach() + capsule.radius, world.LayersMeeting(Owner().Layer()), true);
    grounded_ = false;
    for (int i = 0; i < kMostPushes; ++i) {
        // The deepest first: once out of one wall, it no longer catches on the end of the next in line.
        Penetration deepest{{}, kResolved};
        for (const Body* solid : solids) {
            if (solid->collider->Owner().IsWithin(Owner())) continue;
            if (auto found = Penetrate(capsule, solid->shape); found && found->depth > deepest.depth) deepest = *found;
        }
        const auto [normal, depth, point] = deepest;
        if (normal == kZero) break;
        const bool gentle = normal.y >= std::cos(slopeLimit_ * kDegToRad);
        // A step is met by its edge, with nothing solid above it; a steep slope goes on upwards.
        auto roofed = [&](const Body* solid) {
            return Touch(Shape::Sphere(point - WithY(normal, 0) * 0.05f + kUp * 0.02f, 0), solid->shape);
        };
        if (gentle ||
            (normal.y > 0.2f && point.y <= feetBefore + stepHeight_ && std::ranges::none_of(solids, roofed))) {
            capsule.centre.y += std::min(depth / normal.y, std::max(depth, stepHeight_));
            grounded_ = true;
        } else {
            capsule.centre += normal.y > 0 ? WithY(normal, 0) * (depth / (1 - normal.y * normal.y)) : normal * depth;
        }
    }
    return capsule.centre;
}

}  // namespace engine
