#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace engine {

/// Lets the player drag its content about inside the content's parent, the viewport, which clips it. The content
/// glides on when let go and springs back from beyond its ends. It runs in real time.
class ScrollView : public Behaviour, public DragHandler {
public:
    /// From 0 with the content's left or bottom edge in view to 1 with its right or top edge in view.
    Vec2 Scroll() const;
    void Scroll(Vec2 position);
    void ScrollToTop() { ScrollAxis(1, 1); }
    void ScrollToBottom() { ScrollAxis(1, 0); }
    /// Brings a part of the content as near to the middle of the viewport as its ends allow.
    void CentreOn(const Rect& item);
    void TurnWheel(float notches);

    Rect& Content() const { return *content_->Get<Rect>(); }
    Rect& Viewport() const { return *content_->Parent()->Get<Rect>(); }

    void OnLateFrame() override;
    void OnMayDrag(const Pointer& /*pointer*/) override { velocity_ = {}; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& /*pointer*/) override { dragging_ = false; }

    bool horizontal = false, vertical = true;
    bool elastic = true;

protected:
    void OnBound() override;
    void OnDisable() override;

private:
    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The content's local position, and the area it may rest in.
    Vec2 Offset() const { return content_->LocalPosition(); }
    void Offset(Vec2 offset);
    Area Range() const;
    Vec2 InViewport(Vec2 screenPoint) const;
    void ScrollAxis(int axis, float position);

    Ref<Object> content_;  ///< By default "Viewport/Content", or else the child "Content".
    FIELDS(content_, horizontal, vertical, elastic);

    bool dragging_ = false;
    Vec2 grip_;  // From the finger to the content.
    Vec2 velocity_, lastOffset_;
};

}  // namespace engine
