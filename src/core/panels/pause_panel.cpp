#include "core/panels/base_panel.h"
#include "engine/ui/button.h"

namespace talvor {

/// Holds play until its one button is pressed.
class PausePanel : public BasePanel {
public:
    void OnFirstFrame() override { button_Continue->OnClick.Add(this, &PausePanel::OnContinueClicked); }
    void OnContinueClicked() { CloseSelf(); }

private:
    Ref<Button> button_Continue;
    FIELDS(button_Continue);
};
ENGINE_COMPONENT(PausePanel);

}  // namespace talvor
