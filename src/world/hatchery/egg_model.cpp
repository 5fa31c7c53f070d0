#include "world/hatchery/egg_model.h"

#include "core/bars/bar_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/rect.h"

namespace talvor {
namespace {

constexpr float kMargin = 24;  // from the screen's sides
constexpr float kHold = 64;    // how far past a side its bar would reach before it lets go of the margin

}  // namespace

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
    if (hatchling->Active()) return;
    UpdateTime(0);
    hatchling->Active(true);
    model->Active(false);
}

void EggModel::OnLateFrame() {
    if (!bar) return;
    Vec3 at = Camera::Main()->WorldToScreen(worldPosition->Position());
    // On the tallest screen, which sees least to the sides, an outer nest's bar would touch the screen's side: it
    // keeps a margin from it, clock and all, and goes on out with its nest when the hero walks away.
    const Object& shown = bar->Owner();
    Area area = shown.Get<Rect>()->ScreenArea();
    for (const Object* part : shown.Children())
        if (const Ref<Rect> rect = part->Get<Rect>(); rect && part->ActiveInScene())
            area = {glm::min(area.min, rect->ScreenArea().min), glm::max(area.max, rect->ScreenArea().max)};
    const float from = shown.Position().x;
    const float left = at.x - (from - area.min.x), right = float(engine::Screen::Width()) - (at.x + area.max.x - from);
    const auto push = [](float gap) {
        return std::max(0.0f, std::min(kMargin - gap, (kMargin + kHold) * (gap + 2 * kHold) / kHold));
    };
    at.x += push(left) - push(right);
    bar->Owner().Position(at);
}

void EggModel::ShowBar(bool shown) const {
    if (bar) bar->Owner().Active(shown);
}

void EggModel::OnDestroy() {
    if (bar) Destroy(bar->Owner());
}

}  // namespace talvor
