#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RunningRoutine;

/// A timed sequence: a member function that waits with `co_await`, started by `Behaviour::StartRoutine`. It may await
/// another routine, which then runs as a part of it. Its parameters are values, never references, and a lambda is
/// never a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept {
                return self.promise().caller ? self.promise().caller : std::noop_coroutine();
            }
        };

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr fault;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) noexcept {
        handle_.promise().running = caller.promise().running;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().fault) std::rethrow_exception(handle_.promise().fault);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a routine waits for. A wait for time lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

    explicit Wait(Kind kind, float seconds = 0) : kind_(kind), seconds_(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind_(Kind::Condition), condition_(std::move(condition)) {}

    bool await_ready() const { return condition_ && condition_(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    Kind kind_;
    float seconds_ = 0;
    std::function<bool()> condition_;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::RealTime);
}
/// After this frame's picture.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
/// Checked at once and then every frame. GCC 12 destroys the captures of a lambda written inside `co_await` twice, so
/// it may capture only references, numbers and handles.
template <class F>
Wait Until(F condition) {
    static_assert(std::is_trivially_destructible_v<F>);
    return Wait(std::function<bool()>(condition));
}

}  // namespace engine
