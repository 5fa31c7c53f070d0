#pragma once

#include "core/prelude.h"

namespace engine {
class OpacityGroup;
}

namespace talvor {

/// The base of every panel on the stack of `UIManager`. An override runs the base's operation first.
class BasePanel : public Behaviour {
public:
    /// It was pushed: shown on top, taking input.
    virtual void OnEnter();
    /// It was covered: still shown, but deaf.
    virtual void OnPause();
    virtual void OnResume();
    /// It was popped, and is about to be destroyed.
    virtual void OnExit();
    /// Whether the back key may close it.
    virtual bool ClosesOnBack() const { return true; }

    OpacityGroup& canvasGroup() const;
    /// Takes this panel off the stack, whatever has been pushed over it meanwhile.
    void CloseSelf();

protected:
    void OnCreate() override;

private:
    Ref<OpacityGroup> canvas;
};

}  // namespace talvor
