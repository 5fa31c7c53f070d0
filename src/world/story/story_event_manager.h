#pragma once

#include "core/prelude.h"

namespace talvor {

/// Decides at start-up between the first-run intro and a returning player, and shows a newly opened bridge when one is
/// announced.
class StoryEventManager : public Behaviour {
public:
    static inline Ref<StoryEventManager> _instance;

    /// Once, when the loading screen has gone.
    void Init();
    /// A scene has ended: shows the bridge that was announced while it played, if any.
    void TaskFinish();

private:
    void OnCreate() override { _instance = this; }

    void OpenDoor(Ref<Object> door);
    void ShowDoor(Ref<Object> door);
    void OpenDoorEnd();

    Ref<Object> temp;  // The bridge that waits for the scene's end.
};

}  // namespace talvor
