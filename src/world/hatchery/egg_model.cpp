/*
 * Keeps a countdown bar over an egg on the screen and swaps the egg for its hatchling at the end.
 * Init must run before UpdateTime, which needs the bar.
 */
#include "world/hatchery/egg_model.h"

#include "core/bars/bar_manager.h"
#include "engine/render/camera.h"

namespace talvor {

ENGINE_COMPONENT(EggModel);

void EggModel::Init() {
    bar = BarManager::_instance->GetEggBar();
    ShowBar(Owner().ActiveInScene());
    OnLateFrame();
}

void EggModel::UpdateTime(int secondsLeft) {
    bar->UpdateBar(secondsLeft, 0);
}

void EggModel::Finished() {
    // The active hatchling marks the swap as done, so repeated calls stop here.
    if (hatchling->Active()) return;
    UpdateTime(0);
    hatchling->Active(true);
    model->Active(false);
}

void EggModel::OnLateFrame() {
    if (bar) bar->Owner().Position(Camera::Main()->WorldToScreen(worldPosition->Position()));
}

void EggModel::ShowBar(bool shown) const {
    if (bar) bar->Owner().Active(shown);
}

void EggModel::OnDestroy() {
    if (bar) Destroy(bar->Owner());
}

}  // namespace talvor
