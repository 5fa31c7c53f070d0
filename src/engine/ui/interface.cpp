/*
 * Surveys the interface into a flat list from back to front, which drawing, pointer lookup and
 * inspection all read. A survey first settles the queued layouts, then walks down from each
 * outermost canvas, passing inherited settings along, and finally sorts by order. Drawing goes
 * through the list forwards and pointer lookup backwards, so what is seen in front is also touched
 * first. The list holds plain pointers to rectangles and is made anew for each use.
 */
#include "engine/ui/interface.h"

#include <utility>

#include <ranges>

#include "engine/render/batch.h"
#include "engine/render/graphics.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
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

// `setting` is a copy, so changes reach the children but not the siblings. Parents are added
// before their children, and so lie behind them.
void Collect(Object& object, Setting setting, std::vector<Shown>& shown) {
    if (!object.Active() || object.Doomed()) return;
    const Placement placement = Placement::Of(object);
    // Drops everything below as well.
    if (placement.Collapsed()) return;
    // Must come before the object is added, as effects apply to the object itself too.
    ForEachElement(object, [&](const Element& element) { element.Affect(setting); });
    // An object without a `Rect` is not listed, yet its children are still visited.
    if (const Ref<Rect> rect = object.Get<Rect>()) shown.push_back({&object, rect.Get(), placement, setting});
    for (Object* child : object.Children()) Collect(*child, setting, shown);
}

/// A plain, solid colour over the whole screen: nothing behind it needs drawing.
bool HidesAllBehind(const Shown& item) {
    const Ref<Image> image = item.object->Get<Image>();
    if (!image || !image->Live() || image->sprite || image->texture || image->keepAspect || image->additive)
        return false;
    if (image->fill < 1 || image->color.a * item.setting.alpha < 1 || item.setting.zoom != 1) return false;
    // Tests the centres of the corner pixels: on a width of 1080 from 0.5 to 1079.5, so rounding
    // at the very edge does no harm. Rectangle and clip are convex, so four corners inside mean
    // everything between them is inside.
    const Vec2 far = Screen::Size() - 0.5f;
    return std::ranges::all_of(std::array{Vec2(0.5f), Vec2(far.x, 0.5f), Vec2(0.5f, far.y), far},
                               [&](Vec2 corner) { return item.Contains(corner); });
}

}  // namespace

bool Shown::Contains(Vec2 point) const {
    // Uses the placement without zoom and pan, which move just the picture.
    return setting.clip.Contains(point) && rect->LocalArea().Contains(placement.ToLocal(point));
}

bool Shown::StopsPointer() const {
    if (!setting.takesInput) return false;
    bool stops = LiveHandler<PressHandler>(*object) || LiveHandler<DragHandler>(*object);
    ForEachElement(*object, [&](const Element& element) { stops |= element.StopsPointer(); });
    return stops;
}

Interface::Interface() {
    // The callbacks keep no pointer to this object but look it up on each call, and do without it
    // when there is no world.
    Graphics::Overlay(
        [](Batch& batch) {
            if (World::Exists()) Use<Interface>().Draw(batch);
            GlyphAtlas::Shared().EndPicture();
        },
        [] { return World::Exists() && std::ranges::any_of(Use<Interface>().Survey(), HidesAllBehind); });
}

void Interface::Run(Phase phase) {
    if (phase == Phase::Input) {
        pointers_.Route();
        // Asked after the pointers are routed, so a press that changes which input is being edited
        // counts for this frame's keys.
        if (const Ref<TextInput> input = TextInput::Editing()) Guarded(input.Get(), [&] { input->ReadKeys(); });
    } else if (phase == Phase::Late) {
        Settle();
    }
}

void Interface::OnFocus(bool focused) {
    if (!focused) pointers_.LiftAll();
}

void Interface::Add(Canvas& canvas) {
    // The order of adding decides which canvas lies in front when their orders are equal.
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
        // Takes the queue out first, because an update may queue more layouts while the loop runs.
        // Those wait for the next pass; what is left after the last pass stays queued for the next
        // call.
        for (const Ref<Layout>& layout : std::exchange(stale_, {})) {
            if (layout) Guarded(layout.Get(), [&] { layout->Update(); });
        }
    }
}

std::vector<Shown> Interface::Survey() {
    Settle();
    std::vector<Shown> shown;
    for (const Canvas* canvas : canvases_) {
        // Inner canvases are reached through the outermost one, and would be listed twice
        // otherwise.
        if (canvas->IsOutermost()) Collect(canvas->Owner(), {.clip = {{0, 0}, Screen::Size()}}, shown);
    }
    const auto order = [](const Shown& item) { return item.setting.order; };
    // Stable, so that items of equal order keep parents behind children.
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
    // Negative margins, so `Inset` enlarges the area by 64 on every side.
    const Margins overhang{Vec2(-kOverhang), Vec2(-kOverhang)};
    const std::vector<Shown> shown = Survey();
    const auto hiding = std::find_if(shown.rbegin(), shown.rend(), HidesAllBehind);
    // Starts at the frontmost item that hides the rest. `base()` points one past it, hence the -1:
    // with item 5 of 0 to 8 hiding, 5 to 8 are drawn.
    for (const Shown& item : std::span(hiding == shown.rend() ? shown.begin() : hiding.base() - 1, shown.end())) {
        const Setting& setting = item.setting;
        const Area reach = overhang.Inset(item.placement.Around(item.rect->LocalArea()));
        if (setting.alpha <= 0 || setting.clip.Empty() || reach.Within(setting.clip).Empty()) continue;
        batch.Clip(ClipRect{setting.clip.min, setting.clip.max});
        ForEachElement(*item.object, [&](const Element& element) {
            Guarded(&element, [&] { element.Draw(batch, setting.Apply(item.placement), setting); });
        });
    }
    // Lifts the last item's clip, so that it does not cut what the batch draws next.
    batch.Clip(std::nullopt);
}

}  // namespace engine
