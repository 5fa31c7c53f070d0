/*
 * Keeps the tree of objects with their places, activity and components, and copies whole trees.
 * Place setters change the local place and mark the subtree as moved; the next read works out the
 * world place and caches it. A new parent or a flipped switch leads to RefreshActivity, which
 * updates the subtree before component hooks run. Tell stays silent until Bind has reached the
 * object.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

// An axis with a zero divisor passes through undivided: {6, 4, 2} by {2, 0, 1} gives {3, 4, 2}.
Vec3 DivideWhereNonZero(Vec3 a, Vec3 b) {
    return {b.x ? a.x / b.x : a.x, b.y ? a.y / b.y : a.y, b.z ? a.z / b.z : a.z};
}

}  // namespace

int LayerIndex(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    size_t index = std::ranges::find(names, name) - names.begin();
    // An unknown name gives index == names.size(). With 32 names taken, a new one faults before it
    // is stored, so LayerBit shifts by 31 at most.
    if (index >= 32) throw Fault("there are more than 32 layers");
    if (index == names.size()) names.emplace_back(name);
    return int(index);
}

Object::~Object() {
    for (Object* child : children_) delete child;
}

std::string Object::Path() const {
    return Parent() ? parent_->Path() + '/' + name_ : name_;
}

void Object::Tag(std::string_view tag) {
    if (tag == tag_) return;
    // The index must drop the object while tag_ still holds the old tag. An inactive object joins
    // later, through MarkActivity.
    if (activeInScene_) World::Current().Index(*this, false);
    tag_ = tag;
    if (activeInScene_) World::Current().Index(*this, true);
}

// Activity

void Object::Active(bool active) {
    if (active == active_) return;
    active_ = active;
    if (parent_) parent_->Tell(&Component::OnChildrenChanged);
    RefreshActivity();
}

// The walk stops where the state stays the same, since a child depends only on its own switch and
// its parent's state. A switched-off child under a newly active parent is passed over with its
// whole subtree.
void Object::MarkActivity(std::vector<Component*>& affected) {
    bool active = active_ && parent_ && parent_->activeInScene_;
    if (active == activeInScene_) return;
    activeInScene_ = active;
    World::Current().Index(*this, active);
    for (const auto& component : components_) {
        affected.push_back(component.get());
        if (!active && component->behaviour_) component->behaviour_->StopRoutines();
    }
    for (Object* child : children_) child->MarkActivity(affected);
}

void Object::RefreshActivity() {
    // The whole tree changes state before any hook runs. Nothing is freed before the frame ends, and a hook that
    // switches things back leaves the later ones with nothing to do.
    std::vector<Component*> affected;
    MarkActivity(affected);
    Awaken(affected, {});
}

// Plain components come first, so that behaviours find them created, then the types in `first` in
// their order. The last pass meets those again, so Create and Refresh must bear a second call.
void Object::Awaken(std::span<Component* const> components, std::span<const ComponentType* const> first) {
    auto awaken = [&](auto chosen) {
        for (Component* component : components) {
            if (!chosen(*component)) continue;
            component->Create();
            component->Refresh();
        }
    };
    awaken([](const Component& c) { return !c.behaviour_; });
    for (const ComponentType* type : first) awaken([&](const Component& c) { return c.kind_ == type; });
    awaken([](const Component& c) { return c.behaviour_ != nullptr; });
}

void Object::KeepAcrossScenes() {
    Parent({});
    kept_ = true;
}

// The hierarchy

Ref<Object> Object::Parent() const {
    return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr;
}

void Object::Parent(Ref<Object> parent, bool keepWorldPlace) {
    Object& next = parent ? *parent : SceneRoot();
    if (&next == parent_) return;
    // Checked before anything changes, so a fault leaves the tree as it was.
    if (next.IsWithin(*this)) throw Fault(name_ + " cannot be placed inside itself");
    // A copy, because Link marks the object as moved and the next read overwrites world_.
    Place before = InWorld();
    Unlink();
    Link(&next);
    Tell(&Component::OnParentChanged);  // First, because a component may answer by moving the object.
    if (keepWorldPlace) {
        Position(before.position);
        Rotation(before.rotation);
        Scale(DivideWhereNonZero(before.scale, next.WorldScale()));
    }
    RefreshActivity();
}

void Object::Link(Object* parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    MarkMoved();
    parent->Tell(&Component::OnChildrenChanged);
}

void Object::Unlink() {
    Object* parent = std::exchange(parent_, nullptr);
    std::erase(parent->children_, this);
    parent->Tell(&Component::OnChildrenChanged);
}

void Object::Tell(void (Component::*hook)()) {
    if (!bound_) return;
    // Goes by index and reads the size anew, because a hook may add components and make the vector
    // move its storage.
    for (size_t i = 0; i < components_.size(); ++i) Guarded(components_[i].get(), [&] { (*components_[i].*hook)(); });
}

Ref<Object> Object::Find(std::string_view path) const {
    size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // For "Bar/Fill", a "Bar" without a "Fill" does not end the search; the next child named
        // "Bar" is tried.
        if (Ref<Object> found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts among the other siblings: 1 for A in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    parent_->Tell(&Component::OnChildrenChanged);
}

// Its place

void Object::MarkMoved() {
    if (moved_) return;  // Then everything below is marked too.
    moved_ = true;
    for (Object* child : children_) child->MarkMoved();
    // Because of the early return, OnMoved comes once for a run of changes, and again only after
    // the world place has been read.
    if (watched_) Tell(&Component::OnMoved);
}

void Object::Locate() const {
    if (parent_ && !parent_->isSceneRoot_) {
        const Place& outer = parent_->InWorld();
        // Scale acts first, then rotation, then the shift: local x 3 under an unrotated parent at
        // x 10 with scale 2 lands at x 16.
        world_ = {outer.position + outer.rotation * (outer.scale * local_.position), outer.rotation * local_.rotation,
                  outer.scale * local_.scale};
    } else {
        world_ = local_;
    }
    // InWorld has already brought the parent up to date, so no clean object sits below a moved
    // one, which MarkMoved relies on.
    moved_ = false;
}

void Object::LocalPosition(Vec3 position) {
    if (std::exchange(local_.position, position) != position) MarkMoved();
}

void Object::LocalRotation(Quat rotation) {
    if (rotation == local_.rotation) return;
    local_.rotation = glm::normalize(rotation);
    MarkMoved();
}

void Object::Scale(Vec3 scale) {
    if (std::exchange(local_.scale, scale) != scale) MarkMoved();
}

void Object::Position(Vec3 position) {
    LocalPosition(parent_ && !parent_->isSceneRoot_ ? parent_->ToLocal(position) : position);
}

void Object::Rotation(Quat rotation) {
    LocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Mat4 Object::Matrix() const {
    const Place& place = InWorld();
    Mat4 matrix = glm::mat4_cast(place.rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= place.scale[axis];
    matrix[3] = Vec4(place.position, 1);
    return matrix;
}

void Object::LookAt(Vec3 point, Vec3 up) {
    if (Normalized(point - Position()) != kZero) Rotation(LookRotation(point - Position(), up));
}

void Object::RotateAround(Vec3 centre, Vec3 axis, float degrees) {
    Quat turn = AngleAxis(degrees, axis);
    Position(centre + turn * (Position() - centre));
    Rotation(turn * Rotation());
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return Position() + Rotation() * (WorldScale() * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Undoes ToWorld in reverse order: for an unrotated object at x 10 with scale 2, world x 16
    // gives 3.
    return DivideWhereNonZero(glm::conjugate(Rotation()) * (worldPoint - Position()), WorldScale());
}

// Components

Component& Object::Attach(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    component.owner_ = this;
    component.kind_ = &type;
    return component;
}

Component& Object::Add(const ComponentType& type) {
    Component& component = Attach(type);
    if (bound_) Guarded(&component, [&] { component.OnBound(); });
    component.Create();
    component.Refresh();
    return component;
}

bool Object::Send(std::string_view name, Message::Argument argument) {
    Message message{name, std::move(argument)};
    // Every created behaviour gets the same message, even after one has handled it; an inactive
    // object hears nothing and the result is false.
    if (activeInScene_) Notify(&Behaviour::OnMessage, message);
    return message.handled;
}

// Copying: first the shape, so that every handle has a counterpart to follow, then the fields.

Object* Object::CopyTree() const {
    Object* copy = CopyShape();
    // Needs the twins of the whole tree, since a field may point at an object further on. The
    // links to the twins are cleared afterwards, or a later copy's handles could follow them into
    // this one.
    CopyFields();
    ForgetCopy();
    return copy;
}

Object* Object::CopyShape() const {
    auto* copy = new Object(name_);
    Cell().copy = copy;
    copy->local_ = local_;
    copy->active_ = active_;
    copy->layer_ = layer_;
    copy->tag_ = tag_;
    copy->components_.reserve(components_.size());
    for (const auto& component : components_) {
        Component& twin = copy->Attach(*component->kind_);
        twin.enabled_ = component->enabled_;
        component->Cell().copy = &twin;
    }
    // Joined by hand instead of through Link: no hook runs, and a new object starts out marked as
    // moved.
    for (const Object* child : children_) copy->children_.emplace_back(child->CopyShape())->parent_ = copy;
    return copy;
}

void Object::CopyFields() const {
    for (const auto& component : components_) {
        auto* from = reinterpret_cast<const char*>(component.get());
        // Cast to Component first, so that field offsets count from the same base on both sides.
        auto* to = reinterpret_cast<char*>(static_cast<Component*>(component->Cell().copy));
        for (const Field& field : component->kind_->Fields()) {
            field.ops->assign(to + field.offset, from + field.offset);
            // After the plain assignment a handle still points into the original tree; this turns
            // it to the twin.
            field.ops->followCopy(to + field.offset);
        }
    }
    for (const Object* child : children_) child->CopyFields();
}

void Object::ForgetCopy() const {
    Cell().copy = nullptr;
    for (const auto& component : components_) component->Cell().copy = nullptr;
    for (const Object* child : children_) child->ForgetCopy();
}

void Object::Bind() {
    if (!bound_) {
        bound_ = true;
        // The count is fixed and bound_ already set, so a component added by an OnBound hook gets
        // its own call from Add and not a second one here.
        for (size_t i = 0, count = components_.size(); i < count; ++i)
            Guarded(components_[i].get(), [&] { components_[i]->OnBound(); });
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Bind();
}

}  // namespace engine
