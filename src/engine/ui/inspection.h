#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/geometry.h"

// What is on the screen, for the driver and for tests.
//
// A path starts below the canvas, or with the canvas's own name when its object is not at the top of the scene. Of
// active siblings that share a name the second is "Name[1]", and so on. "(Clone)" may be left out.
namespace engine {

struct InterfaceItem {
    Ref<Object> object;
    std::string path;
    Area area;
    std::string text;       ///< Without colour tags. A control without a text of its own gives the first one below it.
    float textSize = 0;     ///< After shrinking; 0 without a text of its own.
    bool tappable = false;  ///< A control that a tap would operate now.
    bool covered = false;   ///< Something that stops pointers lies over all of it.
    bool overflows = false;
    std::string missingGlyphs;
};

/// Each visible text that is not empty, and each visible control or other pointer handler, back to front.
std::vector<InterfaceItem> ListInterface();

std::string InterfacePath(const Object& object);
/// Empty when there is none. An active object goes before an inactive one of the same name.
Ref<Object> FindInInterface(std::string_view path);

struct TapPoint {
    std::optional<Vec2> point;
    std::string obstacle;  ///< Without a point: "is hidden", "takes no input" or "is covered by " and a path.
};

/// A point at which a finger reaches the object, the middle of its visible part if possible.
TapPoint FindTapPoint(const Object& object);

}  // namespace engine
