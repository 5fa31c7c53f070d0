#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace talvor {

/// The one yes-or-no box of the game. It lies above the panels but is not on their stack, and does not hold play.
class DialogPanel : public Behaviour {
public:
    /// Made on first use.
    static Ref<DialogPanel> _instance();
    static bool IsOpen() { return instance && instance->Owner().Active(); }

    /// `callback` gets the answer once, unless another question replaces this one. With `canCanel` the close button
    /// and the back key answer no; with `video` the yes button shows that it plays one.
    void Show(const std::string& title, const std::string& msg, const std::string& claim, const std::string& canel,
              std::function<void(bool)> callback, bool canCanel, bool video);

    /// Hides the question unanswered, as when a panel comes over the HUD that asked it.
    void Withdraw();

    void claim() { Answer(true); }
    void canel() { Answer(false); }
    void close();

private:
    void OnCreate() override;
    void Answer(bool yes);

    static inline Ref<DialogPanel> instance;

    Ref<Button> button_close, button_claim, button_claim_video, button_canle;
    Ref<Text> text_title, text_message, text_claim, text_claim_video, text_canle;
    FIELDS(button_close, button_claim, button_claim_video, button_canle, text_title, text_message, text_claim,
           text_claim_video, text_canle);

    std::function<void(bool)> action_claim;
    bool _canCanel = true;
};

}  // namespace talvor
