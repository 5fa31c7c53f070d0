/*
 * Finds how two rounded shapes touch or overlap: it takes the nearest points of their cores and
 * compares their distance with the sum of the radii. Pairs with a sphere, and upright pairs with a
 * capsule, need only clamping into a core; other pairs go to Bullet's GJK solver. Penetrate turns
 * to the slower EPA solver when the cores themselves meet, as their nearest points then give no
 * direction.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet.h"

namespace engine {
namespace {

/// Cores nearer than this give no trustworthy direction, and count as intersecting.
constexpr float kCoreTolerance = 1e-3f;

struct NearestPoints {
    Vec3 onFirst, onSecond;
};

/// Runs one of Bullet's pairwise solvers.
template <class Solver>
std::optional<NearestPoints> Solve(const Shape& a, const Shape& b, Solver solver) {
    const btTransform placeA = PlaceOf(a), placeB = PlaceOf(b);
    btGjkEpaSolver2::sResults result;
    bool solved = WithBulletShape(a, [&](const btConvexShape& first) {
        return WithBulletShape(b, [&](const btConvexShape& second) {
            return solver(&first, placeA, &second, placeB, ToBullet(b.centre - a.centre), result);
        });
    });
    if (!solved) return {};
    return NearestPoints{FromBullet(result.witnesses[0]), FromBullet(result.witnesses[1])};
}

// With x and z near zero, the quaternion is a turn about the vertical axis alone.
bool Upright(const Shape& shape) {
    return std::abs(shape.rotation.x) + std::abs(shape.rotation.z) < 1e-5f;
}

/// Nothing, or one point twice, when the cores intersect.
std::optional<NearestPoints> NearestInCores(const Shape& a, const Shape& b) {
    if (b.kind == Shape::Kind::Sphere) return NearestPoints{a.NearestInCore(b.centre), b.centre};
    if (a.kind == Shape::Kind::Sphere) return NearestPoints{a.centre, b.NearestInCore(a.centre)};
    // Between upright shapes, height and ground plan are separate questions. This is nearly every pair in a flat world.
    if (Upright(a) && Upright(b) && (a.kind == Shape::Kind::Capsule || b.kind == Shape::Kind::Capsule)) {
        if (a.kind == Shape::Kind::Capsule) {
            // A capsule's core is a single point in plan, so two clamps are enough. With the
            // capsule's core from -1 to 1 in height and a box from 3 to 5, onB gets height 3 and
            // the capsule's point 1.
            Vec3 onB = b.NearestInCore(a.centre);
            return NearestPoints{a.NearestInCore(onB), onB};
        }
        Vec3 onA = a.NearestInCore(b.centre);
        return NearestPoints{onA, b.NearestInCore(onA)};
    }
    return Solve(a, b, &btGjkEpaSolver2::Distance);
}

}  // namespace

bool Shape::Empty() const {
    // Written as a negation so that a NaN radius counts as empty too.
    bool flat = kind == Kind::Box ? !(std::min({halfCore.x, halfCore.y, halfCore.z}) > 0) : !(radius > 0);
    return flat || !std::isfinite(centre.x + centre.y + centre.z + rotation.w);
}

Vec3 Shape::Reach() const {
    if (kind == Kind::Sphere) return Vec3(radius);
    glm::mat3 axes = glm::mat3_cast(rotation);
    // A box with half sides of 1, turned 45 degrees about the vertical, reaches 0.71 + 0.71 = 1.41
    // along x.
    return glm::abs(axes[0]) * halfCore.x + glm::abs(axes[1]) * halfCore.y + glm::abs(axes[2]) * halfCore.z + radius;
}

Vec3 Shape::NearestInCore(Vec3 point) const {
    if (kind == Kind::Sphere) return centre;
    Vec3 local = glm::conjugate(rotation) * (point - centre);
    // Adding only the correction returns a point inside the core exactly as it came, with no
    // rounding from turning it there and back.
    return point + rotation * (glm::clamp(local, -halfCore, halfCore) - local);
}

bool Touch(const Shape& a, const Shape& b) {
    std::optional<NearestPoints> nearest = NearestInCores(a, b);
    return !nearest || Distance(nearest->onFirst, nearest->onSecond) <= a.radius + b.radius;
}

std::optional<Penetration> Penetrate(const Shape& shape, const Shape& other) {
    if (std::optional<NearestPoints> nearest = NearestInCores(shape, other)) {
        float distance = Distance(nearest->onFirst, nearest->onSecond);
        float depth = shape.radius + other.radius - distance;
        if (depth <= 0) return {};
        if (distance > kCoreTolerance) {
            Vec3 normal = (nearest->onFirst - nearest->onSecond) / distance;
            return Penetration{normal, depth, nearest->onSecond + normal * other.radius};
        }
    }
    // The lambda lets Penetration's default last argument apply, which counts Bullet's margins; a
    // function pointer would lose it. The depth found is therefore final, and no radii are added.
    auto deepest = Solve(shape, other, [](auto&&... args) { return btGjkEpaSolver2::Penetration(args...); });
    if (!deepest) return {};
    Vec3 way = deepest->onSecond - deepest->onFirst;
    return Penetration{Normalized(way), Length(way), deepest->onSecond};
}

}  // namespace engine
