#pragma once

namespace talvor {

/// Tells a touch on the world from one on the interface.
class Touch {
public:
    static bool IsTouch() { return IsTouchInUI(); }
    /// Despite its name: the first finger is not on anything of the interface.
    static bool IsTouchInUI();
};

}  // namespace talvor
