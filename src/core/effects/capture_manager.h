#pragma once

#include "core/prelude.h"

namespace engine {
class Texture;
}

namespace talvor {

/// Takes a picture of the whole screen.
class CaptureManager : public Behaviour {
public:
    static inline Ref<CaptureManager> _instance;

    void OnCreate() override { _instance = this; }
    /// The picture is taken at the end of this frame.
    void CaptureScreen() { StartRoutine(&CaptureManager::Capture); }
    /// The last picture; null before the first.
    std::shared_ptr<Texture> GetCapture() const { return tempImg; }

private:
    Routine Capture();

    std::shared_ptr<Texture> tempImg;
};

}  // namespace talvor
