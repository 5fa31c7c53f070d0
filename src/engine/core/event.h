#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Identifies a function or a member function, so that it can be named again to remove or stop it.
class MethodKey {
public:
    MethodKey() = default;
    template <class F>
    requires(std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) MethodKey(F function) {
        static_assert(sizeof function <= sizeof bytes_);
        std::memcpy(bytes_.data(), &function, sizeof function);
    }
    bool operator==(const MethodKey&) const = default;

private:
    std::array<uintptr_t, 2> bytes_{};
};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes one registration of `owner`'s member function, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Drop(Identity(owner), method);
    }
    template <class R, class... Params>
    void Remove(R (*function)(Params...)) {
        Drop(nullptr, function);
    }
    template <class Owner>
    void RemoveAll(Owner* owner) {
        DropAll(Identity(owner));
    }
    void Clear();
    bool Empty() const;

protected:
    struct Listener {
        const void* owner = nullptr;
        MethodKey key;
        std::optional<Ref<const Tracked>> life;
        bool removed = false;

        bool Gone() const { return removed || (life && !*life); }
    };

    template <class Owner>
    static const void* Identity(Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) return dynamic_cast<const void*>(owner);
        return owner;
    }
    void Append(std::shared_ptr<Listener> listener);

    std::vector<std::shared_ptr<Listener>> listeners_;

private:
    void Drop(const void* owner, MethodKey key);
    void DropAll(const void* owner);
};

/// Calls its listeners in the order they were added. While it is being raised, a listener that is removed is no
/// longer called and one that is added waits for the next time. A listener whose owner is destroyed is dropped, so
/// a behaviour need not unsubscribe when it goes.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a member function of `owner`, or any callable that is to live as long as `owner`.
    template <class Owner, class F>
    void Add(Owner* owner, F listener) {
        auto entry = std::make_shared<Entry>();
        entry->owner = Identity(owner);
        if constexpr (std::is_base_of_v<Tracked, Owner>) entry->life = Ref<const Tracked>(owner);
        if constexpr (std::is_member_function_pointer_v<F>) {
            entry->key = listener;
            entry->call = [owner, listener](Args... args) { (owner->*listener)(args...); };
        } else {
            entry->call = std::move(listener);
        }
        Append(std::move(entry));
    }
    /// A listener without an owner, such as a static function.
    template <class F>
    void Add(F listener) {
        auto entry = std::make_shared<Entry>();
        if constexpr (std::is_pointer_v<F>) entry->key = listener;
        entry->call = std::move(listener);
        Append(std::move(entry));
    }

    void operator()(Args... args) const {
        for (auto snapshot = listeners_; const auto& listener : snapshot)
            if (!listener->Gone()) static_cast<Entry&>(*listener).call(args...);
    }

private:
    struct Entry : Listener {
        std::function<void(Args...)> call;
    };
};

}  // namespace engine
