/*
 * Registers enabled canvases with the interface and fits any canvas that has none above it to the
 * screen.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/input.h"
#include "engine/ui/interface.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

bool Canvas::IsOutermost() const {
    const Ref<Object> parent = Owner().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::OnEnable() {
    CoverScreen();
    Use<Interface>().Add(*this);
}

void Canvas::OnDisable() {
    Use<Interface>().Remove(*this);
}

void Canvas::CoverScreen() {
    Rect& frame = Frame();
    if (!IsOutermost()) return;
    frame.Anchoring(Anchor::At({0.5f, 0.5f}));
    frame.Size(Screen::Size());
    // On a screen of 1920 by 1080 the middle is at (960, 540).
    Owner().Position(Vec3(Screen::Size() * 0.5f, 0));
    Owner().Rotation({});
}

}  // namespace engine
