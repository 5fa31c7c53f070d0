#pragma once

#include <memory>

namespace engine {

/// A service of the engine that takes part in every frame: physics, tweens, the interface. Each run has its own, made
/// by the first `Use<T>()` and destroyed after the last object.
class System {
public:
    enum class Phase {
        Input,      ///< First in the frame.
        Step,       ///< In each physics step, after the step hooks.
        Tweens,     ///< After routines and invocations.
        Animation,  ///< After tweens.
        Late,       ///< After the late hooks, before drawing.
    };

    virtual ~System() = default;
    virtual void Run(Phase /*phase*/) {}
    virtual void OnFocus(bool /*focused*/) {}

    /// Gives a system to the current run, which clears `slot` when it ends.
    static void Adopt(std::unique_ptr<System> system, System*& slot);
};

template <class T>
T& Use() {
    static System* slot = nullptr;
    if (!slot) System::Adopt(std::make_unique<T>(), slot);
    return static_cast<T&>(*slot);
}

}  // namespace engine
