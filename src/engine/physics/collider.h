#pragma once

#include <memory>

#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace engine {

class CollisionWorld;
struct Body;

/// Gives its object a volume, which follows the object's place and scale. A solid collider stops character controllers
/// and navigation agents; a trigger stops nothing.
///
/// When two colliders start or cease to touch, at least one of them is a trigger and their layers meet, the next
/// physics step calls `OnContactEnter` or `OnContactLeave` on every behaviour of both objects. One that is switched on
/// inside another enters anew; one that is switched off, deactivated or destroyed sends no leave. One that is scaled to
/// zero touches nothing. A collider that stands still costs nothing.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool Trigger() const { return trigger_; }
    void Trigger(bool trigger) { Change(trigger_, trigger); }
    /// In the object's own space.
    Vec3 Centre() const { return centre_; }
    void Centre(Vec3 centre) { Change(centre_, centre); }

    bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }
    /// Its volume in the world.
    virtual Shape WorldShape() const { return {}; }

    /// An object whose behaviours hear of its contacts too, such as the parent of a row of spikes.
    Ref<Object> reportTo;

    FIELDS(trigger_, centre_, reportTo);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    template <class T>
    void Change(T& field, T value) {
        field = value;
        Collider::OnMoved();
    }
    Shape CapsuleShape(float radius, float height) const;

private:
    friend class CollisionWorld;

    bool trigger_ = false;
    Vec3 centre_;
    std::unique_ptr<Body> body_;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size_; }
    void Size(Vec3 size) { Change(size_, size); }
    Shape WorldShape() const override;

    FIELDS(size_);

private:
    Vec3 size_{1, 1, 1};
};

/// Stays round: it grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    Shape WorldShape() const override;

    FIELDS(radius_);

private:
    float radius_ = 0.5f;
};

/// Lies along its object's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    Shape WorldShape() const override { return CapsuleShape(radius_, height_); }

    FIELDS(radius_, height_);

private:
    float radius_ = 0.5f, height_ = 2;
};

}  // namespace engine
