#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/fault.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

/// A call by name, as animation events and the platform make it. A behaviour answers in its `OnMessage`:
///     void Hero::OnMessage(Message& message) { message.Handle("Strike", this, &Hero::Strike); }
struct Message {
    using Argument = std::variant<std::monostate, bool, int, float, std::string, Vec3, Ref<Object>>;

    std::string_view name;
    Argument argument;
    bool handled = false;

    template <class Self, class Base>
    void Handle(std::string_view wanted, Self* self, void (Base::*method)()) {
        if (name != wanted) return;
        handled = true;
        (self->*method)();
    }
    template <class Self, class Base, class Param>
    void Handle(std::string_view wanted, Self* self, void (Base::*method)(Param)) {
        if (name != wanted) return;
        handled = true;
        (self->*method)(As<std::remove_cvref_t<Param>>());
    }

    /// Numbers convert into each other; any other mismatch is a fault.
    template <class T>
    T As() const {
        if constexpr (std::is_arithmetic_v<T>) {
            if (auto* number = std::get_if<int>(&argument)) return T(*number);
            if (auto* number = std::get_if<float>(&argument)) return T(*number);
            if (auto* flag = std::get_if<bool>(&argument)) return T(*flag);
        } else if (auto* value = std::get_if<T>(&argument)) {
            return *value;
        }
        throw Fault("the message " + std::string(name) + " lacks the argument that its receiver needs");
    }
};

}  // namespace engine
