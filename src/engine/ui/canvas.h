#pragma once

#include "engine/ui/element.h"

namespace engine {

/// The root of an interface. It covers the screen with its pivot in the middle, wherever its object hangs in the
/// scene. Later siblings draw on top and take the pointer first. A canvas inside another keeps its own rectangle and
/// only lifts what is below it to its `order`.
class Canvas : public Element {
public:
    bool IsOutermost() const;
    void Affect(Setting& setting) const override { setting.order = order; }

    int order = 0;  ///< Higher is on top.
    FIELDS(order);

protected:
    void OnBound() override { CoverScreen(); }
    void OnParentChanged() override { CoverScreen(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void CoverScreen();
};

}  // namespace engine
