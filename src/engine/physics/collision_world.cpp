/*
 * Keeps a body per collider in Bullet's broad phase, answers box and ray queries, and reports
 * touching pairs as contacts. Changes only queue a body; `Update` drains the queue and recomputes
 * shapes and bounds before a query or a step reads them. A step then carries over the contacts of
 * unchanged bodies, tests the pairs of changed ones, and compares the result with the previous
 * sorted list to find leaves and enters. Serials order bodies and contacts, and a new one at each
 * enabling sets a collider apart from its earlier stay.
 */
#include "engine/physics/collision_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <iterator>

#include "engine/physics/bullet.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/behaviour.h"

namespace engine {
namespace {

constexpr Color kSolidOutline = Color::Hex(0x40E060), kTriggerOutline = Color::Hex(0xFFD030);

Body& BodyOf(const btBroadphaseProxy* proxy) {
    return *static_cast<Body*>(proxy->m_clientObject);
}

bool BoundsMeet(const Body& body, Vec3 centre, Vec3 reach) {
    // On each axis, the distance between the centres less both half sizes. Centres 3 apart with
    // reaches 1 and 2 give 0, which still counts as meeting.
    Vec3 apart = glm::abs(body.shape.centre - centre) - body.reach - reach;
    return apart.x <= 0 && apart.y <= 0 && apart.z <= 0;
}

/// Lets only the pairs that can have contacts into the broad phase's cache.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const Body &a = BodyOf(first), &b = BodyOf(second);
        return (a.trigger || b.trigger) && first->m_collisionFilterMask & second->m_collisionFilterGroup &&
               &a.collider->Owner() != &b.collider->Owner();
    }
};

template <class F>
struct LeafVisitor : btDbvt::ICollide {
    explicit LeafVisitor(F visitor) : visit(visitor) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(BodyOf(static_cast<btDbvtProxy*>(leaf->data))); }

    F visit;
};

void Tell(Collider& collider, void (Behaviour::*hook)(Collider&), Collider& other) {
    collider.Owner().Notify(hook, other);
    if (Object* also = collider.reportTo.Get(); also && also != &collider.Owner()) also->Notify(hook, other);
}

void Outline(const Shape& shape, Color color) {
    if (shape.kind == Shape::Kind::Box)
        return DebugDraw::Box(shape.centre, shape.halfCore * 2.0f, shape.rotation, color);
    const Vec3 up = shape.rotation * shape.halfCore;
    DebugDraw::Sphere(shape.centre + up, shape.radius, color);
    if (up == kZero) return;
    DebugDraw::Sphere(shape.centre - up, shape.radius, color);
    for (Vec3 side : {kRight, -kRight, kForward, -kForward}) {
        const Vec3 middle = shape.centre + shape.rotation * side * shape.radius;
        DebugDraw::Line(middle - up, middle + up, color);
    }
}

}  // namespace

struct CollisionWorld::Broadphase {
    // Declared before the trees, which hold a pointer to it, so that it is destroyed after them.
    PairFilter filter;
    btDbvtBroadphase trees;
    btNodeStack stack;
};

CollisionWorld::CollisionWorld() : broadphase_(std::make_unique<Broadphase>()) {
    broadphase_->trees.getOverlappingPairCache()->setOverlapFilterCallback(&broadphase_->filter);
    // A moving body's bounds reach ahead by half its size, so that it is sorted into the tree only now and then.
    broadphase_->trees.setVelocityPrediction(1);
    matrix_.fill(kAllLayers);
}

CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::Add(Collider& collider) {
    // The body is kept through a switch-off and reused, so only the fresh serial tells this stay
    // from an earlier one.
    if (!collider.body_) collider.body_ = std::make_unique<Body>(Body{&collider});
    collider.body_->serial = ++lastSerial_;
    MarkStale(collider);
}

void CollisionWorld::Remove(Collider& collider) {
    Body& body = *collider.body_;
    // Nulled rather than erased, since the other bodies' slots are indices into this list.
    if (body.staleSlot >= 0) stale_[body.staleSlot] = nullptr;
    body.staleSlot = -1;
    // Zero keeps `MarkStale` from queueing the body while it is off, and makes its old contacts
    // fail `StillOn`.
    body.serial = 0;
    Withdraw(body);
}

void CollisionWorld::MarkStale(Collider& collider) {
    Body* body = collider.body_.get();
    if (!body || !body->serial || body->staleSlot >= 0) return;
    body->staleSlot = int(stale_.size());
    stale_.push_back(body);
}

void CollisionWorld::Matrix(const LayerTable& table) {
    matrix_ = table;
    // Bodies with an empty shape are not listed here, but they read the table when they next get a
    // proxy.
    for (const Body* body : All()) MarkStale(*body->collider);
}

void CollisionWorld::Withdraw(Body& body) {
    if (body.proxy) broadphase_->trees.destroyProxy(std::exchange(body.proxy, nullptr), nullptr);
}

void CollisionWorld::Update() {
    for (Body* body : stale_)
        if (body) Update(*body);
    stale_.clear();
}

void CollisionWorld::Update(Body& body) {
    const Collider& collider = *body.collider;
    body.staleSlot = -1;
    // Stamps the body for the coming step, even when a query rather than the step caused this
    // update.
    body.changedIn = step_;
    changed_ = true;
    body.shape = collider.WorldShape();
    // An empty shape leaves the trees. The body is already stamped as changed, so its old contacts
    // are not carried over and the step sends their leaves.
    if (body.shape.Empty()) return Withdraw(body);

    const int layer = collider.Owner().Layer(), mask = int(matrix_[layer]);
    // The filter is asked only when bounds first meet, so a body whose answers may differ joins afresh.
    if (body.proxy &&
        (body.layer != layer || body.trigger != collider.Trigger() || body.proxy->m_collisionFilterMask != mask))
        Withdraw(body);
    body.layer = layer;
    body.trigger = collider.Trigger();
    body.reach = body.shape.Reach();
    const btVector3 low = ToBullet(body.shape.centre - body.reach), high = ToBullet(body.shape.centre + body.reach);
    if (body.proxy)
        broadphase_->trees.setAabb(body.proxy, low, high, nullptr);
    else
        body.proxy = broadphase_->trees.createProxy(low, high, 0, &body, int(1u << layer), mask, nullptr);
}

std::span<const Body* const> CollisionWorld::Near(Vec3 centre, Vec3 reach, LayerMask layers, bool solidOnly) {
    Update();
    near_.clear();
    LeafVisitor collect([&](const Body& body) {
        if (layers >> body.layer & 1 && !(solidOnly && body.trigger) && BoundsMeet(body, centre, reach))
            near_.push_back(&body);
    });
    // Bullet's tree volumes may be looser than the bodies' own bounds, hence the `BoundsMeet` test
    // in the visitor.
    const btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(centre), ToBullet(reach));
    // The broad phase keeps moving and resting proxies in separate trees, so both are searched.
    for (const btDbvt& tree : broadphase_->trees.m_sets)
        tree.collideTVNoStackAlloc(tree.m_root, volume, broadphase_->stack, collect);
    // The order of a tree walk depends on how the tree was built; serials make it repeatable.
    std::ranges::sort(near_, {}, &Body::serial);
    return near_;
}

std::span<const Body* const> CollisionWorld::All() {
    return Near({}, Vec3(BT_LARGE_FLOAT), kAllLayers);
}

std::optional<RayHit> CollisionWorld::Raycast(Vec3 from, Vec3 to, LayerMask layers) {
    const btTransform start(btMatrix3x3::getIdentity(), ToBullet(from)), end(btMatrix3x3::getIdentity(), ToBullet(to));
    // Shared by all the bodies: a hit at fraction 0.6 gives way to one at 0.4, and a later one at
    // 0.5 changes nothing.
    btCollisionWorld::ClosestRayResultCallback nearest(start.getOrigin(), end.getOrigin());
    std::optional<RayHit> hit;
    for (const Body* body : Near((from + to) / 2.0f, glm::abs(to - from) / 2.0f, layers)) {
        // A ray that starts inside a body passes through that body.
        if (Touch(Shape::Sphere(from, 0), body->shape)) continue;
        const float before = nearest.m_closestHitFraction;
        btCollisionObject target;
        WithBulletShape(body->shape, [&](const btConvexShape& shape) {
            btCollisionWorld::rayTestSingle(start, end, &target, &shape, PlaceOf(body->shape), nearest);
        });
        if (nearest.m_closestHitFraction < before) {
            Vec3 point = FromBullet(nearest.m_hitPointWorld);
            hit = RayHit{body->collider, point, FromBullet(nearest.m_hitNormalWorld), Distance(from, point)};
        }
    }
    return hit;
}

bool CollisionWorld::StillOn(const Contact& contact) {
    const Collider *first = contact.first.Get(), *second = contact.second.Get();
    // A destroyed collider reads as empty, one that is off has serial 0, and one switched off and
    // on again has a new serial, so each of them fails here.
    return first && second && contact.serials == std::pair(first->body_->serial, second->body_->serial);
}

std::vector<CollisionWorld::Contact> CollisionWorld::FindContacts() const {
    auto changed = [&](const Body& a, const Body& b) { return a.changedIn == step_ || b.changedIn == step_; };
    std::vector<Contact> found;
    found.reserve(contacts_.size());
    for (const Contact& contact : contacts_)
        if (StillOn(contact) && !changed(*contact.first->body_, *contact.second->body_)) found.push_back(contact);
    const auto kept = std::ssize(found);

    const btBroadphasePairArray& pairs = broadphase_->trees.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const Body *a = &BodyOf(pairs[i].m_pProxy0), *b = &BodyOf(pairs[i].m_pProxy1);
        // The lower serial goes first, so a pair has one form however Bullet lists it, and the set
        // differences in `Step` can match it.
        if (a->serial > b->serial) std::swap(a, b);
        // Pairs of unchanged bodies were carried over above; taking only changed ones here keeps a
        // contact from being listed twice.
        if (changed(*a, *b) && BoundsMeet(*a, b->shape.centre, b->reach) && Touch(a->shape, b->shape))
            found.push_back({{a->serial, b->serial}, a->collider, b->collider});
    }
    // The carried part is still sorted, as it was picked in order from `contacts_`, so only the
    // new part needs sorting before the merge.
    std::sort(found.begin() + kept, found.end());
    std::inplace_merge(found.begin(), found.begin() + kept, found.end());
    return found;
}

void CollisionWorld::Run(Phase phase) {
    if (phase == Phase::Step) Step();
    if (phase == Phase::Late && DebugDraw::Enabled())
        for (const Body* body : All()) Outline(body->shape, body->trigger ? kTriggerOutline : kSolidOutline);
}

void CollisionWorld::Step() {
    Update();
    if (!std::exchange(changed_, false)) return;
    broadphase_->trees.calculateOverlappingPairs(nullptr);

    std::vector<Contact> current = FindContacts(), left, entered;
    // A contact that ended because a collider was switched off lands in `left` too, but `send`
    // drops it through `StillOn`.
    std::set_difference(contacts_.begin(), contacts_.end(), current.begin(), current.end(), std::back_inserter(left));
    std::set_difference(current.begin(), current.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(entered));
    contacts_ = std::move(current);
    // Advanced before any hook runs, so that a body which a hook moves and a query then updates is
    // stamped for the next step, not this finished one.
    ++step_;

    auto send = [](const std::vector<Contact>& contacts, void (Behaviour::*hook)(Collider&)) {
        for (const Contact& contact : contacts) {
            // An earlier contact of this step may have ended one of the two: a shot hits only the first thing.
            if (!StillOn(contact) || contact.first->Owner().Doomed() || contact.second->Owner().Doomed()) continue;
            Tell(*contact.first, hook, *contact.second);
            Tell(*contact.second, hook, *contact.first);
        }
    };
    send(left, &Behaviour::OnContactLeave);
    send(entered, &Behaviour::OnContactEnter);
}

}  // namespace engine
