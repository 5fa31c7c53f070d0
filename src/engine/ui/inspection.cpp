/*
 * Answers what is visible and where it can be tapped, and translates between objects and paths.
 * Each query takes a fresh snapshot of the interface's survey, so its answer holds for that
 * moment. Visibility is judged by opacity and clipping, reach by testing points against whatever
 * stops pointers in front. Paths are written by `InterfacePath` and resolved by `Follow`, which
 * both number siblings through `StepTo`, so a change to one side must suit the other.
 */
#include "engine/ui/inspection.h"

#include <ranges>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kFaintest = 0.01f;
// Where to try across an object, in shares of its size.
constexpr float kTrials[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};

bool Present(const Object& object) {
    return object.Active() && !object.Doomed();
}

/// The name, with its number among the present siblings that share it.
std::string StepTo(const Object& object) {
    // Counts just the present siblings before the object, so an absent "Row" followed by a present
    // one are both "Row". `Follow` settles such ties.
    int earlier = 0;
    for (const Object* sibling : (object.Parent() ? *object.Parent() : SceneRoot()).Children()) {
        if (sibling == &object) break;
        earlier += Present(*sibling) && sibling->Name() == object.Name();
    }
    return earlier == 0 ? object.Name() : object.Name() + "[" + std::to_string(earlier) + "]";
}

bool IsNamed(const Object& object, std::string_view step) {
    constexpr std::string_view kClone = "(Clone)";
    std::string name = StepTo(object);
    if (name == step) return true;
    // The number stays when the mark goes: "Row(Clone)[2]" also answers to "Row[2]".
    const size_t clone = name.find(kClone);
    return clone != name.npos && name.erase(clone, kClone.size()) == step;
}

Ref<Object> Follow(const std::vector<Object*>& candidates, std::string_view path) {
    const size_t slash = path.find('/');
    // All present candidates are tried, with everything below them, before any absent one.
    for (bool present : {true, false}) {
        for (Object* object : candidates) {
            if (Present(*object) != present || !IsNamed(*object, path.substr(0, slash))) continue;
            if (slash == path.npos) return object;
            // A dead end further down does not end the search; the next candidate with a fitting
            // name gets its turn.
            if (const Ref<Object> found = Follow(object->Children(), path.substr(slash + 1))) return found;
        }
    }
    return {};
}

Area VisiblePart(const Shown& item) {
    // An upright box, so for a rotated item it can include points outside its rectangle.
    // `OpenPoint` therefore checks each point again.
    return item.placement.Around(item.rect->LocalArea()).Within(item.setting.clip);
}

bool IsVisible(const Shown& item) {
    return item.setting.alpha >= kFaintest && !VisiblePart(item).Empty();
}

/// The screen at one moment.
class Snapshot {
public:
    Snapshot() : shown_(Use<Interface>().Survey()) {
        for (const Shown& item : std::views::reverse(shown_)) {
            // These pointers lead into `shown_`, which must not change or move to another snapshot
            // afterwards.
            if (item.StopsPointer()) stoppers_.push_back(&item);
        }
    }

    const std::vector<Shown>& Items() const { return shown_; }

    /// A point at which nothing that is foreign to the item lies in front of it.
    TapPoint OpenPoint(const Shown& item) const {
        const Ref<Object> handler = HandlerOf<PressHandler>(item.object);
        const Shown* cover = nullptr;
        for (float y : kTrials) {
            for (float x : kTrials) {
                const Vec2 point = VisiblePart(item).Point({x, y});
                if (!item.Contains(point)) continue;
                const auto front = std::ranges::find_if(stoppers_, [&](auto* s) { return s->Contains(point); });
                // Both point into the same back to front vector, so a lower address means further
                // back. If the frontmost stopper is the item or lies behind it, nothing covers the
                // point.
                if (front == stoppers_.end() || *front <= &item) return {point};
                Object& hit = *(*front)->object;
                // A cover does no harm when the press ends at the same handler, as with a label on
                // its button. An item without a handler accepts its own descendants instead.
                if (handler ? HandlerOf<PressHandler>(hit) == handler : hit.IsWithin(*item.object)) return {point};
                // Keeps the first cover met, which is the one nearest to the start of the trials,
                // the middle.
                if (!cover) cover = *front;
            }
        }
        return {std::nullopt, cover ? "is covered by " + InterfacePath(*cover->object) : "is hidden"};
    }

private:
    std::vector<Shown> shown_;
    std::vector<const Shown*> stoppers_;  // Front to back.
};

}  // namespace

std::vector<InterfaceItem> ListInterface() {
    const Snapshot snapshot;
    std::vector<InterfaceItem> items;
    for (const Shown& shown : snapshot.Items()) {
        const Object& object = *shown.object;
        const Ref<Text> text = object.Get<Text>();
        const bool hasText = text && text->Live() && !text->Value().empty() && text->color.a >= kFaintest;
        const bool handles = LiveHandler<PressHandler>(object) || LiveHandler<DragHandler>(object);
        // Text faded out by its own colour does not count, but a handler is listed even without
        // any text.
        if (!IsVisible(shown) || !(hasText || handles)) continue;

        InterfaceItem item{shown.object, InterfacePath(object), shown.rect->ScreenArea()};
        const Ref<Control> control = object.Get<Control>();
        item.covered = !snapshot.OpenPoint(shown).point;
        item.tappable = handles && shown.setting.takesInput && !item.covered && (!control || control->Interactable());
        if (hasText) {
            item.text = text->Shaped().Plain();
            item.missingGlyphs = text->Shaped().Missing();
            item.textSize = text->Arranged().size;
            item.overflows = text->Arranged().overflows;
        } else if (const Ref<Text> label = control ? object.GetInChildren<Text>() : nullptr) {
            item.text = label->Shaped().Plain();
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::string InterfacePath(const Object& object) {
    const Ref<Object> parent = object.Parent();
    const Ref<Canvas> canvas = object.Get<Canvas>();
    if (!parent || (canvas && canvas->IsOutermost())) return object.Name();
    // A canvas at the top of the scene is left out of the path, so its children start it.
    if (!parent->Parent() && parent->Get<Canvas>()) return StepTo(object);
    return InterfacePath(*parent) + "/" + StepTo(object);
}

Ref<Object> FindInInterface(std::string_view path) {
    std::vector<Object*> starts;
    for (const Ref<Canvas>& canvas : SceneRoot().GetAllInChildren<Canvas>(true)) {
        if (!canvas->IsOutermost()) continue;
        // Children go before their canvas, so a path that fits both finds the child.
        starts.insert(starts.end(), canvas->Owner().Children().begin(), canvas->Owner().Children().end());
        starts.push_back(&canvas->Owner());
    }
    return Follow(starts, path);
}

TapPoint FindTapPoint(const Object& object) {
    const Snapshot snapshot;
    const auto item = std::ranges::find(snapshot.Items(), &object, &Shown::object);
    // Also covers objects the survey leaves out: inactive, scaled to nothing or without a `Rect`.
    if (item == snapshot.Items().end() || !IsVisible(*item)) return {std::nullopt, "is hidden"};
    TapPoint open = snapshot.OpenPoint(*item);
    // A cover is reported first; "takes no input" is given just when a point was open.
    return !open.point || item->setting.takesInput ? open : TapPoint{std::nullopt, "takes no input"};
}

}  // namespace engine
