#pragma once

#include <vector>

#include "engine/scene/system.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class Canvas;
class Layout;

/// An interface object as it stands at this moment. Do not keep one while behaviours run.
struct Shown {
    Object* object;
    const Rect* rect;
    Placement placement;
    Setting setting;

    bool Contains(Vec2 point) const;
    bool StopsPointer() const;
};

/// The system behind the canvases. It keeps no picture of its own: it walks the objects when one is drawn or a
/// finger comes down, so a frame with neither costs nothing.
class Interface : public System {
public:
    Interface();

    void Run(Phase phase) override;
    void OnFocus(bool focused) override;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Queue(Layout& layout);
    /// Runs the layouts that are out of date.
    void Settle();

    /// Every active interface object that has a size on the screen, back to front.
    std::vector<Shown> Survey();
    /// The front object that stops a pointer there.
    Ref<Object> ObjectAt(Vec2 point);
    void Draw(Batch& batch);

private:
    std::vector<Canvas*> canvases_;
    std::vector<Ref<Layout>> stale_;
    PointerRouter pointers_;
};

}  // namespace engine
