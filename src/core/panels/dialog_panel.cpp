/*
 * Keeps one reusable yes-or-no box. `Show` fills it and stores the callback, and `Answer` hides it
 * and passes the choice on, at most once for a question.
 */
#include "core/panels/dialog_panel.h"

#include "core/run/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace talvor {

ENGINE_COMPONENT(DialogPanel);

Ref<DialogPanel> DialogPanel::_instance() {
    // Spawned at the first use, and again if the former box is gone.
    if (!instance) instance = Spawn("UI/DialogPanel 1", GameManager::instance->Owner())->Get<DialogPanel>();
    return instance;
}

void DialogPanel::OnCreate() {
    button_claim->OnClick.Add(this, &DialogPanel::claim);
    button_claim_video->OnClick.Add(this, &DialogPanel::claim);
    button_canle->OnClick.Add(this, &DialogPanel::canel);
    button_close->OnClick.Add(this, &DialogPanel::close);
}

void DialogPanel::Show(const std::string& title, const std::string& msg, const std::string& claim,
                       const std::string& canel, std::function<void(bool)> callback, bool canCanel, bool video) {
    text_title->Value(title);
    text_message->Value(msg);
    text_canle->Value(canel);
    (video ? text_claim_video : text_claim)->Value(claim);
    // Replaces the callback of a question still open, which then never gets an answer.
    action_claim = std::move(callback);
    _canCanel = canCanel;
    button_close->Owner().Active(canCanel);
    button_claim->Owner().Active(!video);
    button_claim_video->Owner().Active(video);
    Owner().MoveToLast();
    Owner().Active(true);
}

// Takes the question back without an answer: the callback is dropped, not called with false.
void DialogPanel::Withdraw() {
    Owner().Active(false);
    action_claim = nullptr;
}

void DialogPanel::close() {
    if (_canCanel) canel();
}

void DialogPanel::Answer(bool yes) {
    SoundManager::instance()->ClickButton();
    // Hidden first, for the answer may lead to another question.
    Owner().Active(false);
    // The callback is moved out before the call, so a `Show` made inside it can store a new one
    // without losing it. An empty callback is skipped.
    if (const auto callback = std::exchange(action_claim, nullptr)) callback(yes);
}

}  // namespace talvor
