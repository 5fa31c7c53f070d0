#include "engine/physics/nav_agent.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collision_world.h"

namespace engine {

ENGINE_COMPONENT(NavAgent);

namespace {

/// What is lower than this is stepped on, and a floor this far below is stepped down to.
constexpr float kKneeHeight = 0.6f;
/// How far below a newly placed agent its floor may be.
constexpr float kFirstDrop = 3;
/// A move longer than this is no walk: the object was put somewhere else.
constexpr float kLongestWalk = 30;
constexpr float kShortestStride = 0.1f;
/// Overlapping agents part by this much a frame at most, so that they jostle and do not jump.
constexpr float kStrongestPush = 0.12f;
constexpr float kNegligible = 1e-3f;

/// The nearest place to stand on a solid, if it is low enough to be a floor.
std::optional<Vec3> Foothold(const Shape& solid, Vec3 knee) {
    if (solid.kind != Shape::Kind::Box) return {};
    const Vec3 nearest = solid.NearestInCore(knee), up = solid.rotation * kUp;
    if (nearest.y > knee.y - kNegligible) return {};
    const bool overFace = up.y > 0.7f && Distance(Normalized(knee - nearest), up) < kNegligible;
    return overFace ? WithY(knee, knee.y - Distance(knee, nearest) / up.y) : nearest;
}

/// Where a walker that tries to stand at `feet` ends up.
Vec3 Settle(Vec3 feet, float radius, float drop, std::span<const Shape* const> solids) {
    Vec3 knee = feet + kUp * kKneeHeight;
    for (const Shape* solid : solids) {
        if (Foothold(*solid, knee)) continue;
        if (auto found = Penetrate(Shape::Sphere(knee, radius), *solid)) knee += WithY(found->normal, 0) * found->depth;
    }
    Vec3 best = WithY(knee, feet.y);
    float bestAside = radius + kShortestStride;
    for (const Shape* solid : solids) {
        std::optional<Vec3> place = Foothold(*solid, knee);
        if (!place || place->y < feet.y - drop) continue;
        const float aside = Length(WithY(*place - knee, 0));
        if (aside < bestAside - kNegligible || (aside < bestAside + kNegligible && place->y > best.y)) {
            best = *place;
            bestAside = aside;
        }
    }
    return best;
}

}  // namespace

/// The live agents. Only those that have moved are looked at.
class Crowd final : public System {
public:
    std::vector<NavAgent*> agents;
    std::vector<const Shape*> solids;  // Kept between walks for its memory.

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        for (NavAgent* agent : agents) {
            if (!agent->moved_) continue;
            agent->worldRadius_ = agent->radius * std::abs(agent->Owner().WorldScale().x);
            const Vec3 push = PushFromOthers(*agent);
            agent->Walk(push);
            agent->moved_ = push != kZero;
        }
    }

private:
    Vec3 PushFromOthers(const NavAgent& agent) {
        const Vec3 here = agent.Position();
        Vec3 push;
        for (size_t i = 0; i < agents.size(); ++i) {
            NavAgent& other = *agents[i];
            const Vec3 away = here - other.foothold_;
            const float room = agent.worldRadius_ + other.worldRadius_ - kNegligible;
            if (Dot(away, away) >= room * room || &other == &agent || !other.placed_) continue;
            const float distance = Length(WithY(away, 0));
            const Vec3 way = distance > kNegligible ? WithY(away, 0) / distance : Euler(0, 137.5f * i, 0) * kForward;
            push += way * (room + 2 * kNegligible - distance) / 2.0f;
            other.moved_ = true;
        }
        return MoveTowards(kZero, push, kStrongestPush);
    }
};

void NavAgent::OnEnable() {
    Owner().WatchMoves();
    placed_ = false;
    moved_ = true;
    Use<Crowd>().agents.push_back(this);
}

void NavAgent::OnDisable() {
    std::erase(Use<Crowd>().agents, this);
}

void NavAgent::Warp(Vec3 position) {
    Position(position);
    placed_ = false;
}

void NavAgent::Walk(Vec3 push) {
    const Vec3 wanted = Position() + push;
    if (!std::isfinite(Length(wanted))) return;
    const bool afresh = !placed_ || Distance(wanted, foothold_) > kLongestWalk;
    if (afresh) foothold_ = wanted;
    placed_ = true;
    const Vec3 way = WithY(wanted - foothold_, 0);
    const float lift = std::max(wanted.y - foothold_.y, 0.0f), drop = afresh ? kFirstDrop : kKneeHeight;

    const LayerMask layers = Owner().Layer() == 0 ? kAllLayers : ~(1u << Owner().Layer());
    const Vec3 reach = WithY(glm::abs(way) / 2.0f + 2 * worldRadius_, drop + Length(way));
    std::vector<const Shape*>& solids = Use<Crowd>().solids;
    solids.clear();
    for (const Body* body : Use<CollisionWorld>().Near(foothold_ + way / 2.0f, reach, layers, true))
        if (typeid(*body->collider) != typeid(CharacterController) && !body->collider->Owner().IsWithin(Owner()))
            solids.push_back(&body->shape);

    const float strides = std::max(std::ceil(Length(way) / std::max(worldRadius_ / 2, kShortestStride)), 1.0f);
    for (int i = 0; i < strides; ++i) foothold_ = Settle(foothold_ + way / strides, worldRadius_, drop, solids);
    if (Vec3 place = foothold_ + kUp * lift; Distance(place, Position()) > kNegligible / 10) Position(place);
    foothold_ = WithY(Position(), foothold_.y);  // Reading the place also asks to be told of its next move.
}

}  // namespace engine
