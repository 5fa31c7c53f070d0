#pragma once

#include "engine/scene/object.h"
#include "engine/ui/geometry.h"

namespace engine {

/// The rectangle of an interface object, anchored in its parent's. The object's own position is the rectangle's
/// pivot, so moving, scaling or turning the object does the same to the rectangle, and its world position is its
/// place on the screen. When the parent's size changes, it keeps its distance from its anchor.
///
/// With neither `anchor` nor `size` it fills its parent; with only a `size` it is centred.
class Rect : public Component {
public:
    /// The pivot's distance from its anchor.
    Vec2 At() const { return Vec2(Owner().LocalPosition()) + at_; }
    void At(Vec2 offset);

    /// The real size, also of a stretched rectangle. It grows and shrinks about the pivot.
    Vec2 Size() const { return area_.Size(); }
    void Size(Vec2 size);
    float Width() const { return Size().x; }
    void Width(float width) { Length(0, width); }
    float Height() const { return Size().y; }
    void Height(float height) { Length(1, height); }
    /// Along x (0) or y (1).
    void Length(int axis, float length);

    Anchor Anchoring() const;
    /// Keeps `At` and the margins.
    void Anchoring(Anchor anchor);
    /// (0, 0) is its bottom left and (1, 1) its top right. Unless set, it is the middle of the anchor.
    Vec2 Pivot() const { return pivot_.value_or(Anchoring()).Centre(); }
    Margins Margin() const { return margin_; }
    void Margin(Margins margin);

    /// In its object's own space.
    const Area& LocalArea() const { return area_; }
    /// The upright box round it, in canvas units.
    Area ScreenArea() const { return Placement::Of(Owner()).Around(area_); }

    // For layouts.
    bool InLayout() const { return inLayout_; }
    /// Its parent's layout places it.
    bool IsLaidOut() const;
    /// The size it has where it does not stretch.
    Vec2 OwnSize() const { return size_.value_or(Vec2(kDefaultSide)); }
    /// Anchors it in this part of its parent instead of the whole.
    void Seat(const Area& slot);

protected:
    void OnBound() override;
    void OnParentChanged() override;

private:
    static constexpr float kDefaultSide = 100;

    static void PlaceChildren(const Object& parent);
    /// What the anchor spans, in the parent's space.
    Area Span() const;
    void Place();

    std::optional<Anchor> anchor_, pivot_;
    // What to add to the object's local position to get `At`. As authored that is `at` itself; once placed, it is
    // the anchor's point negated. So the position is stored once, in the object, whoever sets it.
    Vec2 at_;
    std::optional<Vec2> size_;
    Margins margin_;
    bool inLayout_ = true;
    FIELDS(anchor_, pivot_, at_, size_, margin_, inLayout_);

    Area area_;
    std::optional<Area> slot_;
    bool bound_ = false;
};

}  // namespace engine
