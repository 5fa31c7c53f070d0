#pragma once

#include "core/panels/base_panel.h"

namespace engine {
class Button;
class Rect;
class ScrollView;
}  // namespace engine

namespace talvor {

/// Shows where the hero is: on a chart of the overworld that scrolls, or on the page of the sky islands. It is laid out
/// once, at its first frame.
class MapPanel : public BasePanel {
public:
    Ref<Button> close, quit;
    Ref<Rect> arrow;   ///< The hero's marker.
    Ref<Object> girl;  ///< Marks the Blade Spirit until she is freed.
    Ref<Object> pageNormal, pageFly;
    Ref<ScrollView> scrollRect;
    // From the world's x and z to the marker's place: on the chart, where the result is doubled, and from the middle of
    // the sky page.
    float Percent = 2, PercentFly = 2;
    Vec2 offset, offsetFly;
    FIELDS(close, quit, arrow, girl, pageNormal, pageFly, scrollRect, Percent, PercentFly, offset, offsetFly);

    /// Scrolls the item as near to the middle as the chart's edges allow.
    void Nevigate(const Rect& item);

    void OnFirstFrame() override;

private:
    void Close();
    void Quit();
};

/// Turns the marker to the hero's heading.
class MapArraw : public Behaviour {
public:
    void OnFirstFrame() override;
};

/// The picture of a room on the chart. Its object is named by the room's id, and its first child is the lock.
class MinMapIcon : public Behaviour {
public:
    Color def, locked;
    FIELDS(def, locked);

    void OnFirstFrame() override;
};

}  // namespace talvor
