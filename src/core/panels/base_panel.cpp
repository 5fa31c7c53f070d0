/*
 * Gives panels their shared response to the stack: `OnEnter` and `OnExit` switch the object and
 * its place among its siblings, while covering and resuming change nothing but input.
 */
#include "core/panels/base_panel.h"

#include "core/panels/ui_manager.h"
#include "engine/ui/element.h"

namespace talvor {

ENGINE_COMPONENT(BasePanel);

OpacityGroup& BasePanel::canvasGroup() const {
    return *canvas;
}

void BasePanel::OnCreate() {
    // The other operations use `canvas` unchecked, so this must have run before them.
    if (!canvas) canvas = Owner().GetOrAdd<OpacityGroup>();
}

void BasePanel::OnEnter() {
    Owner().Active(true);
    canvas->takesInput = true;
    Owner().MoveToLast();
}

void BasePanel::OnPause() {
    canvas->takesInput = false;
}

void BasePanel::OnResume() {
    canvas->takesInput = true;
}

void BasePanel::OnExit() {
    canvas->takesInput = false;
    Owner().Active(false);
    Owner().MoveToFirst();
}

void BasePanel::CloseSelf() {
    UIManager::Instance().ClosePanel(*this);
}

}  // namespace talvor
