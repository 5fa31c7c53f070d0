#pragma once

#include "engine/ui/rect.h"

namespace engine {

class Batch;

/// What an interface object inherits from those above it.
struct Setting {
    Area clip;
    float alpha = 1;
    bool grey = false;
    bool takesInput = true;
    int order = 0;
    /// Moves what is drawn, but not what is touched: screen points are scaled by `zoom` and then moved by `pan`.
    float zoom = 1;
    Vec2 pan;

    Color Apply(Color color) const;
    Placement Apply(const Placement& placement) const;
};

/// The base of the interface's components. It gives its object a `Rect` that fills the parent, if it has none.
class Element : public Component {
public:
    Rect& Frame() const { return *(frame_ ? frame_ : frame_ = Owner().GetOrAdd<Rect>()); }

    /// Changes the setting of its own object and of everything below.
    virtual void Affect(Setting& /*setting*/) const {}
    virtual void Draw(Batch& /*batch*/, const Placement& /*placement*/, const Setting& /*setting*/) const {}
    /// A pointer on its rectangle does not reach what lies behind.
    virtual bool StopsPointer() const { return false; }

protected:
    void OnBound() override { Frame(); }

private:
    mutable Ref<Rect> frame_;
};

/// What images and texts have in common, for code that tints or fades either.
class Graphic : public Element {
public:
    void Alpha(float alpha) { color.a = alpha; }

    Color color;
    FIELDS(color);
};

/// Fades its object and everything below, and can let pointers pass through them all.
class OpacityGroup : public Element {
public:
    void Affect(Setting& setting) const override;

    float alpha = 1;
    bool takesInput = true;
    FIELDS(alpha, takesInput);
};

/// Cuts everything below its object to its rectangle, for the eye and for pointers.
class Clip : public Element {
public:
    void Affect(Setting& setting) const override;
};

}  // namespace engine
