#include "core/panels/base_panel.h"
#include "core/run/game_root.h"
#include "engine/ui/button.h"
#include "platform/services/services.h"

namespace talvor {

/// Asks a new player for consent. Start-up waits until he has agreed, so nothing else closes it.
class GDRP : public BasePanel {
public:
    void OnEnter() override {
        BasePanel::OnEnter();
        agree->OnClick.Add(this, &GDRP::Agree);
        terms->OnClick.Add([] { platform::services::WebPages().Open(platform::Settings().termsUrl); });
        privacy->OnClick.Add([] { platform::services::WebPages().Open(platform::Settings().privacyUrl); });
    }
    bool ClosesOnBack() const override { return false; }

private:
    void Agree() {
        platform::services::Video().SetUserConsent(true);
        GameRoot::SettleConsent();
        CloseSelf();
    }

    Ref<Button> agree, terms, privacy;
    FIELDS(agree, terms, privacy);
};
ENGINE_COMPONENT(GDRP);

}  // namespace talvor
