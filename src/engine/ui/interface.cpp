#include "engine/ui/interface.h"

#include <utility>

#include <ranges>

#include "engine/render/batch.h"
#include "engine/render/graphics.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

// Layouts that size each other in a circle never come to rest.
constexpr int kMaxLayoutPasses = 32;
// How far a picture may reach beyond its rectangle: an outline, or a text that overflows.
constexpr float kOverhang = 64;

void ForEachElement(const Object& object, auto&& visit) {
    for (const auto& component : object.Components()) {
        if (const auto* element = dynamic_cast<const Element*>(component.get()); element && element->Live()) {
            visit(*element);
        }
    }
}

void Collect(Object& object, Setting setting, std::vector<Shown>& shown) {
    if (!object.Active() || object.Doomed()) return;
    const Placement placement = Placement::Of(object);
    if (placement.Collapsed()) return;
    ForEachElement(object, [&](const Element& element) { element.Affect(setting); });
    if (const Ref<Rect> rect = object.Get<Rect>()) shown.push_back({&object, rect.Get(), placement, setting});
    for (Object* child : object.Children()) Collect(*child, setting, shown);
}

}  // namespace

bool Shown::Contains(Vec2 point) const {
    return setting.clip.Contains(point) && rect->LocalArea().Contains(placement.ToLocal(point));
}

bool Shown::StopsPointer() const {
    if (!setting.takesInput) return false;
    bool stops = LiveHandler<PressHandler>(*object) || LiveHandler<DragHandler>(*object);
    ForEachElement(*object, [&](const Element& element) { stops |= element.StopsPointer(); });
    return stops;
}

Interface::Interface() {
    Graphics::Overlay([](Batch& batch) {
        if (World::Exists()) Use<Interface>().Draw(batch);
        GlyphAtlas::Shared().EndPicture();
    });
}

void Interface::Run(Phase phase) {
    if (phase == Phase::Input) {
        pointers_.Route();
        if (const Ref<TextInput> input = TextInput::Editing()) Guarded(input.Get(), [&] { input->ReadKeys(); });
    } else if (phase == Phase::Late) {
        Settle();
    }
}

void Interface::OnFocus(bool focused) {
    if (!focused) pointers_.LiftAll();
}

void Interface::Add(Canvas& canvas) {
    canvases_.push_back(&canvas);
}

void Interface::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void Interface::Queue(Layout& layout) {
    stale_.emplace_back(layout);
}

void Interface::Settle() {
    for (int pass = 0; pass < kMaxLayoutPasses && !stale_.empty(); ++pass) {
        for (const Ref<Layout>& layout : std::exchange(stale_, {})) {
            if (layout) Guarded(layout.Get(), [&] { layout->Update(); });
        }
    }
}

std::vector<Shown> Interface::Survey() {
    Settle();
    std::vector<Shown> shown;
    for (const Canvas* canvas : canvases_) {
        if (canvas->IsOutermost()) Collect(canvas->Owner(), {.clip = {{0, 0}, Screen::Size()}}, shown);
    }
    const auto order = [](const Shown& item) { return item.setting.order; };
    if (!std::ranges::is_sorted(shown, {}, order)) std::ranges::stable_sort(shown, {}, order);
    return shown;
}

Ref<Object> Interface::ObjectAt(Vec2 point) {
    const std::vector<Shown> shown = Survey();
    for (const Shown& item : std::views::reverse(shown)) {
        if (item.Contains(point) && item.StopsPointer()) return item.object;
    }
    return {};
}

void Interface::Draw(Batch& batch) {
    const Margins overhang{Vec2(-kOverhang), Vec2(-kOverhang)};
    for (const Shown& item : Survey()) {
        const Setting& setting = item.setting;
        const Area reach = overhang.Inset(item.placement.Around(item.rect->LocalArea()));
        if (setting.alpha <= 0 || setting.clip.Empty() || reach.Within(setting.clip).Empty()) continue;
        batch.Clip(ClipRect{setting.clip.min, setting.clip.max});
        ForEachElement(*item.object, [&](const Element& element) {
            Guarded(&element, [&] { element.Draw(batch, setting.Apply(item.placement), setting); });
        });
    }
    batch.Clip(std::nullopt);
}

}  // namespace engine
