#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/message.h"

namespace engine {

class Template;

/// A set of physics layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
/// The number of the layer with that name, which is given out when it is first used. "Default" is 0.
int LayerIndex(std::string_view name);
inline LayerMask LayerBit(std::string_view name) {
    return 1u << LayerIndex(name);
}

/// A thing in the scene: a name, a place, children and components. Make one with `Spawn`, `Copy` or `NewObject`, and
/// keep it in a `Ref`.
class Object final : public Tracked {
public:
    ~Object() override;

    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void Tag(std::string_view tag);
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void Layer(std::string_view name) {
        layer_ = LayerIndex(name);
        MarkMoved();  // So that its colliders take note.
    }

    /// Its own switch.
    bool Active() const { return active_; }
    void Active(bool active);
    /// It and all its ancestors are active.
    bool ActiveInScene() const { return activeInScene_; }
    /// It is destroyed at the end of this frame. Drawing and layout already pass over it.
    bool Doomed() const { return doomed_; }
    /// Moves it to the top of the scene, where it outlives scene loads.
    void KeepAcrossScenes();

    // The hierarchy.
    Ref<Object> Parent() const;
    /// No parent means the top of the scene.
    void Parent(Ref<Object> parent, bool keepWorldPlace = true);
    /// Copy the list before activating, moving or creating children while walking it.
    const std::vector<Object*>& Children() const { return children_; }
    int ChildCount() const { return int(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    /// By a path such as "Bar/Fill", active or not. Empty when there is none.
    Ref<Object> Find(std::string_view path) const;
    /// True for itself too.
    bool IsWithin(const Object& ancestor) const;
    void SiblingIndex(int index);
    void MoveToFirst() { SiblingIndex(0); }
    void MoveToLast() { SiblingIndex(INT32_MAX); }

    // Its place relative to its parent.
    Vec3 LocalPosition() const { return local_.position; }
    void LocalPosition(Vec3 position);
    Quat LocalRotation() const { return local_.rotation; }
    void LocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(local_.rotation); }
    void LocalEuler(Vec3 angles) { LocalRotation(Euler(angles)); }
    Vec3 Scale() const { return local_.scale; }
    void Scale(Vec3 scale);
    void Scale(float scale) { Scale(Vec3(scale)); }

    // Its place in the world.
    Vec3 Position() const { return InWorld().position; }
    void Position(Vec3 position);
    Quat Rotation() const { return InWorld().rotation; }
    void Rotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void EulerAngles(Vec3 angles) { Rotation(Euler(angles)); }
    Vec3 WorldScale() const { return InWorld().scale; }
    Mat4 Matrix() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    void Forward(Vec3 direction) { Rotation(LookRotation(direction)); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Nothing happens when the point is its own position.
    void LookAt(Vec3 point, Vec3 up = kUp);
    /// Moves along its own axes.
    void Translate(Vec3 offset) { Position(Position() + Rotation() * offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 angles) { LocalRotation(local_.rotation * Euler(angles)); }
    void RotateAround(Vec3 centre, Vec3 axis, float degrees);
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// From now on its components get `OnMoved`.
    void WatchMoves() { watched_ = true; }

    // Components. `T` may be a base class or an interface.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(ComponentType::Of(typeid(T))));
    }
    Component& Add(const ComponentType& type);
    /// The first one; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_)
            if (auto* part = dynamic_cast<T*>(component.get())) return {part, *component};
        return {};
    }
    template <class T>
    Ref<T> GetOrAdd() {
        Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found, false, false);
        return found;
    }
    /// Here or below, depth first.
    template <class T>
    Ref<T> GetInChildren(bool inactiveToo = false) const {
        if (Ref<T> found = Get<T>()) return found;
        for (const Object* child : children_)
            if (inactiveToo || child->active_)
                if (Ref<T> found = child->GetInChildren<T>(inactiveToo)) return found;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool inactiveToo = false) const {
        std::vector<Ref<T>> found;
        Collect(found, true, inactiveToo);
        return found;
    }
    /// Here or above.
    template <class T>
    Ref<T> GetInParents() const {
        Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// Offers a named message to every behaviour of an active object. Returns whether one handled it.
    bool Send(std::string_view name, Message::Argument argument = {});
    /// Calls a hook of every behaviour that has been created, enabled or not, each guarded on its own.
    template <class... Params, class... Args>
    void Notify(void (Behaviour::*hook)(Params...), Args&&... args) {
        for (size_t i = 0; i < components_.size(); ++i)
            if (Component* part = components_[i].get(); part->behaviour_ && part->created_)
                Guarded(part, [&] { (part->behaviour_->*hook)(args...); });
    }

private:
    friend class TemplateBuilder;
    friend class World;

    struct Place {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
    };

    explicit Object(std::string name) : name_(std::move(name)) {}

    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool deep, bool inactiveToo) const {
        for (const auto& component : components_)
            if (auto* part = dynamic_cast<T*>(component.get())) found.emplace_back(part, *component);
        for (const Object* child : children_)
            if (deep && (inactiveToo || child->active_)) child->Collect(found, deep, inactiveToo);
    }
    const Place& InWorld() const {
        if (moved_) Locate();
        return world_;
    }
    void Locate() const;
    void MarkMoved();
    Component& Attach(const ComponentType& type);
    void Link(Object* parent);
    void Unlink();
    void Tell(void (Component::*hook)());
    void MarkActivity(std::vector<Component*>& affected);
    void RefreshActivity();
    static void Awaken(std::span<Component* const> components, std::span<const ComponentType* const> first);
    Object* CopyTree() const;
    Object* CopyShape() const;
    void CopyFields() const;
    void ForgetCopy() const;
    void Bind();

    Place local_;
    mutable Place world_;
    mutable bool moved_ = true;
    bool active_ = true, activeInScene_ = false, doomed_ = false, kept_ = false, watched_ = false;
    bool bound_ = false, isSceneRoot_ = false;
    int layer_ = 0;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;  // Owned.
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_, tag_;
};

// Making objects. An active one has run its creation and enable hooks when the call returns.

/// An instance named after its template plus "(Clone)", at the template's own place relative to `parent`.
Ref<Object> Spawn(Asset<Template> from, Ref<Object> parent = {});
/// The same at a place in the world.
Ref<Object> Spawn(Asset<Template> from, Vec3 position, Quat rotation = {}, Ref<Object> parent = {});
Ref<Object> Spawn(std::string_view templatePath, Ref<Object> parent = {});
/// Copies a live object with its children and authored fields. Handles into the tree follow the copy.
Ref<Object> Copy(const Object& original, Ref<Object> parent = {});
Ref<Object> Copy(const Object& original, Vec3 position, Quat rotation = {}, Ref<Object> parent = {});
Ref<Object> NewObject(std::string name, Ref<Object> parent = {});

/// At the end of the frame, or of the frame `delay` game seconds from now. An empty handle is passed over.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyComponent(Ref<Component> component);
void DestroyChildren(const Object& parent);

// Searching finds active objects only.

/// By name, or by a path whose first name may be anywhere in the scene.
Ref<Object> FindObject(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);
/// The index itself, in the order the objects joined it: copy it before changing tags or activity while walking it.
const std::vector<Object*>& AllWithTag(std::string_view tag);
/// The unnamed object that holds the top of the scene.
Object& SceneRoot();
template <class T>
Ref<T> FindComponent() {
    return SceneRoot().GetInChildren<T>();
}

/// While a template is being built: the object that a field's text names. See docs/architecture.md.
Object& ResolveReference(const Node& node);

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Node& node) {
        ref = nullptr;
        if (node.IsNull()) return;
        if constexpr (std::is_same_v<T, Object>)
            ref = ResolveReference(node);
        else
            ref = ResolveReference(node).Get<T>();
        if (!ref) node.Fail("'" + node.text + "' lacks the component that '" + node.key + "' needs");
    }
    static void FollowCopy(Ref<T>& ref) { ref.FollowCopy(); }
};

}  // namespace engine
