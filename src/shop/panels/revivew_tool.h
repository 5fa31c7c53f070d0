#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
}

namespace talvor {

/// Asks the player for a rating: three times at most, and never again once he has gone to give one.
class RevivewTool : public Behaviour {
public:
    static inline Ref<RevivewTool> _instance;

    /// Shows the prompt, if the store allows it.
    void RequestReviwe();
    void StartReviwe();
    /// Hides the prompt, as its Later button does.
    void Dismiss() { panel->Active(false); }

private:
    void OnCreate() override { _instance = this; }
    void OnFirstFrame() override;
    Routine StartRequest();
    Routine Reviwe();

    Ref<Object> panel;
    Ref<Button> button_Review, button_Canel;
    FIELDS(panel, button_Review, button_Canel);

    bool playReviewInfo = false;  ///< The store has granted a request that has not been used yet.
};

}  // namespace talvor
