/*
 * Derives a rectangle's area from its parent's area, or from the slot a layout gave it. `Span`
 * applies anchor and margins, and `Place` turns the result into a position and an area. Only when
 * the area changes does `Place` go on to the children and invalidate the layouts around. Setters
 * store their value and call `Place`, which does nothing until `OnBound`.
 */
#include "engine/ui/rect.h"

#include "engine/ui/layout.h"

namespace engine {

ENGINE_COMPONENT(Rect);

void Rect::At(Vec2 offset) {
    Owner().LocalPosition(Vec3(offset - at_, Owner().LocalPosition().z));
}

void Rect::Size(Vec2 size) {
    Width(size.x);
    Height(size.y);
}

void Rect::Length(int axis, float length) {
    length = std::max(length, 0.0f);
    if (length == Size()[axis] && length == OwnSize()[axis]) return;
    // Fixed before `size_` is set, since a size without an anchor would turn a filling rectangle
    // into a centred one.
    anchor_ = Anchoring();
    size_ = OwnSize();
    (*size_)[axis] = length;
    if (anchor_->Stretches(axis) && !IsLaidOut()) {
        // The margins take up the difference about the pivot: going from 200 to 150 with pivot 0.5
        // adds 25 to each side.
        const float loss = Span().Size()[axis] - length;
        margin_.low[axis] += loss * Pivot()[axis];
        margin_.high[axis] += loss * (1 - Pivot()[axis]);
    }
    Place();
    // Needed even if the area stayed the same, because the parent's layout measures `OwnSize`.
    Layout::InvalidateAround(Owner());
}

Anchor Rect::Anchoring() const {
    return anchor_.value_or(size_ ? Anchor::At({0.5f, 0.5f}) : Anchor::Fill());
}

void Rect::Anchoring(Anchor anchor) {
    anchor_ = anchor;
    Place();
}

void Rect::Margin(Margins margin) {
    margin_ = margin;
    Place();
}

void Rect::Seat(const Area& slot) {
    slot_ = slot;
    Place();
    At({0, 0});
}

void Rect::OnBound() {
    bound_ = true;
    Place();
}

void Rect::OnParentChanged() {
    // The slot came from the former parent's layout.
    slot_.reset();
    Place();
}

bool Rect::IsLaidOut() const {
    return inLayout_ && Owner().Parent() && Owner().Parent()->Get<GroupLayout>();
}

Area Rect::Span() const {
    // An object without a rectangle passes its own parent's on.
    Area frame;
    if (slot_) {
        frame = *slot_;
    } else if (const Ref<Object> parent = Owner().Parent()) {
        if (const Ref<Rect> outer = parent->GetInParents<Rect>()) frame = outer->area_;
    }
    const Anchor anchor = Anchoring();
    Area span = margin_.Inset({frame.Point(anchor.min), frame.Point(anchor.max)});
    for (int axis : {0, 1}) {
        if (!anchor.Stretches(axis)) span.min[axis] = span.max[axis] = span.Point(anchor.min)[axis];
    }
    return span;
}

void Rect::Place() {
    if (!bound_) return;
    const Area span = Span();
    const Vec2 pivot = Pivot();
    const Vec2 anchorPoint = span.Point(pivot);
    // Keeps `At` constant while the anchor moves. If the anchor's point goes from 50 to 80, `at_`
    // is -50, the object shifts by 30 and `at_` becomes -80.
    if (const Vec2 shift = at_ + anchorPoint; shift != Vec2(0)) {
        Owner().LocalPosition(Owner().LocalPosition() + Vec3(shift, 0));
    }
    at_ = -anchorPoint;

    Vec2 size = OwnSize();
    for (int axis : {0, 1}) {
        if (Anchoring().Stretches(axis)) size[axis] = std::max(span.Size()[axis], 0.0f);
    }
    const Area area{-pivot * size, (1.0f - pivot) * size};
    if (area == area_) return;
    area_ = area;
    PlaceChildren(Owner());
    Layout::InvalidateAround(Owner());
}

void Rect::PlaceChildren(const Object& parent) {
    for (const Object* child : parent.Children()) {
        if (const Ref<Rect> rect = child->Get<Rect>()) {
            rect->Place();
        } else {
            PlaceChildren(*child);
        }
    }
}

}  // namespace engine
