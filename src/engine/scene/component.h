#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/core/run_statics.h"

namespace engine {

class Behaviour;
class Object;
struct ComponentType;

/// A part of an object. The engine's own parts (colliders, renderers, controls) derive from this directly and are
/// made ready before any behaviour of the same tree runs a hook. A component lists its authored fields with `FIELDS`
/// and is registered in its .cpp file with `ENGINE_COMPONENT`. Its constructor does nothing but set defaults, since
/// templates hold instances that never come to life.
class Component : public Tracked {
public:
    Object& Owner() const { return *owner_; }
    const ComponentType& Kind() const { return *kind_; }
    bool Enabled() const { return enabled_; }
    void Enabled(bool enabled);
    /// Enabled, and on an object that is active in the scene.
    bool Live() const { return live_; }

    // Shorthands for the owner's operations.
    Vec3 Position() const;
    void Position(Vec3 position);
    template <class T, class Holder = Object>
    Ref<T> Get() const {
        return static_cast<const Holder*>(owner_)->template Get<T>();
    }

protected:
    /// The fields are set and the tree is in the scene, active or not. For the engine's components.
    virtual void OnBound() {}
    /// Once, when the object is first active, whether or not this component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate` has run.
    virtual void OnDestroy() {}
    /// The owner has another parent.
    virtual void OnParentChanged() {}
    /// A child of the owner was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The owner's place in the world has changed since it was last asked for. Needs `Object::WatchMoves`.
    virtual void OnMoved() {}

private:
    friend class Object;
    friend class Behaviour;
    friend class TemplateBuilder;
    friend class World;

    void Create();
    /// Runs the enable or disable hook if that is due.
    void Refresh();

    Object* owner_ = nullptr;
    const ComponentType* kind_ = nullptr;
    Behaviour* behaviour_ = nullptr;
    bool enabled_ = true, created_ = false, live_ = false, doomed_ = false;
};

/// What the engine knows of one registered class of component.
struct ComponentType {
    enum Hook { kStep, kFrame, kLateFrame, kHookCount };

    std::string name;
    const std::type_info* id;
    std::unique_ptr<Component> (*make)();
    bool (*matches)(const Component&);
    std::vector<Field> (*ownFields)(Component&);
    std::array<bool, kHookCount> hooks;

    /// Its own fields and those of its registered bases.
    const std::vector<Field>& Fields() const;

    static bool Register(ComponentType type);
    static const ComponentType* Named(std::string_view name);
    /// A class that was not registered is a fault.
    static const ComponentType& Of(const std::type_info& id);

    template <class T>
    static bool Register(std::string_view name) {
        // A hook that cannot be seen to be the base's own has been overridden.
        constexpr bool behaves = std::is_base_of_v<Behaviour, T>;
        using Plain = void (Behaviour::*)();
        return Register({std::string(name.substr(name.rfind(':') + 1)),
                         &typeid(T),
                         []() -> std::unique_ptr<Component> {
            return std::make_unique<T>(); },
                         [](const Component& c) {
            return dynamic_cast<const T*>(&c) != nullptr; },
                         [](Component& c) {
            return FieldAccess::List(static_cast<T&>(c), &c); },
                         {behaves && !requires(Plain plain) { plain = &T::OnStep;
    }
    , behaves && !requires(Plain plain) { plain = &T::OnFrame; }
    , behaves && !requires(Plain plain) { plain = &T::OnLateFrame; }
}, {
}
}  // namespace engine
);
}

mutable std::optional<std::vector<Field>> allFields;
}
;

/// Logs and counts a fault; `who` may be null.
void ReportFault(std::string_view what, const Component* who);
/// The faults of this run.
int FaultCount();

/// Runs `work` so that a fault ends only it. Returns whether it ran to its end.
template <class F>
bool Guarded(const Component* who, F&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ReportFault(error.what(), who);
        return false;
    }
}

}  // namespace engine

/// Makes a class of component known by its name. It stands in the class's .cpp file, which must include the types
/// that its fields refer to. A base class with fields is registered too.
#define ENGINE_COMPONENT(Class)                                            \
    [[maybe_unused]] static const bool ENGINE_JOIN(registered, __LINE__) = \
        ::engine::ComponentType::Register<Class>(#Class)
