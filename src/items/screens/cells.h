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

/// How many empty frames go after `used` cells so that they fill the row that they end in and every row that `height`
/// units of the grid show: a short list then still reads as a tray. None for an empty list, which says so instead.
inline int FreeCells(int used, float height, int columns = kCellsInRow, float rowHeight = kRowHeight) {
    if (used <= 0) return 0;
    const int rows = std::max((used + columns - 1) / columns, int(height / rowHeight));
    return rows * columns - used;
}

/// The rows of a tray that shows `used` cells in a bag with `free` places left: the row begun and those that the free
/// places take, so that a short list shows the room there is and no more. At least two, which leave room to say that
/// the list is empty, and at most `most`.
inline int RoomRows(int used, int free, int most) {
    constexpr int kFewest = 2;
    return std::clamp((used + std::max(free, 0) + kCellsInRow - 1) / kCellsInRow, kFewest, std::max(most, kFewest));
}

/// Keeps `empties`, made from that template, after the other cells below `parent`.
template <class Empty>
void FitEmptyCells(std::vector<Ref<Empty>>& empties, int count, Object& parent, std::string_view from = "UI/Empty") {
    FitCells(empties, count, Load<Template>(from), parent, "Empty");
    for (const Ref<Empty>& empty : empties) empty->Owner().MoveToLast();
}

}  // namespace talvor
