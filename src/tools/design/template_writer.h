#pragma once

#include "tools/design/layout_tools.h"

// Writes what the layout tools have made to the data folder, as templates that can be moved into assets/templates/.
namespace talvor {

class MapManager;

/// Each object at its place in the world, grouped by the name of its parent.
void WritePlaced(const char* file, std::span<const Placed> objects);
/// A bare map of the rooms and their spawn points, which the layout tools can work on in turn.
void WriteSpawnPoints(const char* file, const MapManager& map);

}  // namespace talvor
