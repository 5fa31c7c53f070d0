#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/system.h"

struct btBroadphaseProxy;

namespace engine {

/// What the collision world knows of one collider, as of its last update.
struct Body {
    Collider* collider = nullptr;
    Shape shape;
    Vec3 reach;
    int layer = 0;
    bool trigger = false;
    uint64_t serial = 0;     ///< New each time it is switched on, and 0 while it is off.
    uint64_t changedIn = 0;  ///< The step that has to look at its contacts again.
    int staleSlot = -1;
    btBroadphaseProxy* proxy = nullptr;
};

/// For each layer, the layers that it meets.
using LayerTable = std::array<LayerMask, 32>;

/// The system behind colliders: it keeps them in Bullet's broad phase and turns overlaps into contacts. A step looks
/// only at what has changed. Contacts are sent in a fixed order: leaves, then enters, each by the colliders' serials.
/// The game uses `Physics` and the components, not this.
class CollisionWorld final : public System {
public:
    CollisionWorld();
    ~CollisionWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    void Matrix(const LayerTable& table);
    LayerMask LayersMeeting(int layer) const { return matrix_[layer]; }

    /// The bodies whose bounds reach into a box, by serial. The list lasts until the next question.
    std::span<const Body* const> Near(Vec3 centre, Vec3 reach, LayerMask layers, bool solidOnly = false);
    std::optional<RayHit> Raycast(Vec3 from, Vec3 to, LayerMask layers);

    void Run(Phase phase) override;

private:
    struct Broadphase;
    struct Contact {
        std::pair<uint64_t, uint64_t> serials;
        Ref<Collider> first, second;

        bool operator<(const Contact& other) const { return serials < other.serials; }
    };

    std::span<const Body* const> All();
    void Step();
    void Update();
    void Update(Body& body);
    void Withdraw(Body& body);
    static bool StillOn(const Contact& contact);
    std::vector<Contact> FindContacts() const;

    std::unique_ptr<Broadphase> broadphase_;
    LayerTable matrix_;
    std::vector<Body*> stale_;
    std::vector<const Body*> near_;
    std::vector<Contact> contacts_;  // Sorted.
    uint64_t lastSerial_ = 0, step_ = 1;
    bool changed_ = false;
};

}  // namespace engine
