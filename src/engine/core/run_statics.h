#pragma once

#include <functional>
#include <type_traits>

namespace engine {

/// Gives static variables their initial values back whenever a run starts or ends, so that a test can quit the game
/// and start it again in one process. Use it through `RUN_STATICS`.
class RunStatics {
public:
    template <class... T>
    explicit RunStatics(T&... variables) {
        (Keep(variables), ...);
    }
    static void ResetAll();

private:
    template <class T>
    static void Keep(T& variable) {
        if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>)
            Register([&variable, initial = variable] { variable = initial; });
        else
            Register([&variable] { variable = T(); });
    }
    static void Register(std::function<void()> reset);
};

}  // namespace engine

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)

/// Follows the declarations of `static inline` members, or of variables in a .cpp file. A `Ref` needs no listing: it
/// empties itself.
///     static inline bool autoAttack = true;
///     static inline Event<int> OnChanged;
///     RUN_STATICS(autoAttack, OnChanged);
#define RUN_STATICS(...)                                                         \
    static inline const ::engine::RunStatics ENGINE_JOIN(runStatics, __LINE__) { \
        __VA_ARGS__                                                              \
    }
