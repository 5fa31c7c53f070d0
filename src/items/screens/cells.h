#pragma once

#include "core/prelude.h"

namespace talvor {

/// The item grids have six cells to a row, and a row every 110 units.
inline constexpr int kCellsInRow = 6, kRowHeight = 110;

/// Makes or destroys instances of `from` below `parent` until `cells` has `count` of them, named "Cell0", "Cell1" and
/// so on. The others stay, so a redraw neither costs much nor takes a cell from under a finger.
template <class Cell>
void FitCells(std::vector<Ref<Cell>>& cells, int count, Asset<Template> from, Object& parent,
              std::string_view name = "Cell") {
    for (; std::ssize(cells) > std::max(count, 0); cells.pop_back()) Destroy(cells.back()->Owner());
    while (std::ssize(cells) < count) {
        const Ref<Object> cell = Spawn(from, parent);
        cell->Name(fmt::format("{}{}", name, cells.size()));
        cells.push_back(cell->Get<Cell>());
    }
}

}  // namespace talvor
