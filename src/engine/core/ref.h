#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Tracked;

/// Outlives what it tracks and is then used again under a new generation.
struct LifeCell {
    uint64_t generation = 0;
    Tracked* target = nullptr;
    Tracked* copy = nullptr;  ///< The target's counterpart, while a tree of objects is being copied.
};

/// The base of everything that a `Ref` can point at: objects, components, and any plain class that wants handles.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    LifeCell& Cell() const { return *cell_; }

private:
    LifeCell* cell_;
};

/// The `T` of a function's signature as the compiler writes it, for messages.
std::string TypeInSignature(std::string_view signature);
[[noreturn]] void FaultEmptyRef(const char* where);

/// A checked handle. It reads as empty once its target is destroyed, and using an empty one is a fault.
/// `T` may be only forward-declared where the handle is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) {
        if (target) *this = Ref(target, *target);
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target, target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : target_(other.Get()), cell_(other.cell_), generation_(other.generation_) {}
    /// A handle to a part of `whole`, such as an interface that it implements.
    Ref(T* part, const Tracked& whole) : target_(part), cell_(&whole.Cell()), generation_(cell_->generation) {}

    /// Null when empty. Do not keep the pointer beyond the current hook, nor across a wait.
    T* Get() const { return cell_ && cell_->generation == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* target = Get();
        if (!target) FaultEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        U* part = Get() ? dynamic_cast<U*>(cell_->target) : nullptr;
        return part ? Ref<U>(part, *cell_->target) : Ref<U>();
    }

    /// While a tree is being copied: turns a handle into that tree to the same place in the copy.
    void FollowCopy() {
        if (!Get() || !cell_->copy) return;
        auto offset = reinterpret_cast<const char*>(target_) - reinterpret_cast<const char*>(cell_->target);
        *this = Ref(reinterpret_cast<T*>(reinterpret_cast<char*>(cell_->copy) + offset), *cell_->copy);
    }

private:
    template <class U>
    friend class Ref;

    T* target_ = nullptr;
    const LifeCell* cell_ = nullptr;
    uint64_t generation_ = 0;
};

}  // namespace engine
