/*
 * Keeps the cursor in range by clamping each arrow step and ignoring a direct move to a place that
 * does not exist. Squares and cells share one stored place, whose flag tells how its index is
 * read. The cell count starts at zero, so the holdings column cannot be entered until
 * setHoldingsCells has given it cells.
 */
#include "chessboard/square_cursor.h"

#include <algorithm>

namespace corvane::chessboard {

SquareCursor::SquareCursor(int square)
    : place_ { false, std::clamp(square, 0, 63) }
{
}

void SquareCursor::setHoldingsCells(int cells)
{
    cells = std::max(cells, 0);
    // The row is worked out from the old cell count, so the new count may be stored only
    // afterwards. A cursor whose cell still exists stays where it is.
    if (place_.holdings && place_.index >= cells)
        place_ = { false, 8 * boardRowBesideCell(place_.index) + 7 };
    holdingsCells_ = cells;
}

// Rows and cells are matched by their centres: the column spans the board's whole height.
int SquareCursor::boardRowBesideCell(int cell) const
{
    if (holdingsCells_ == 0)
        return 7;
    // With 10 cells, cell 4 gives 9 * 8 / 20 = 3, so it lies beside row 3; cellBesideBoardRow(3)
    // gives 7 * 10 / 16 = 4 and leads back to it.
    return std::clamp((2 * cell + 1) * 8 / (2 * holdingsCells_), 0, 7);
}

int SquareCursor::cellBesideBoardRow(int row) const
{
    // Needs at least one cell: std::clamp is undefined when its upper bound is below its lower
    // one.
    return std::clamp((2 * row + 1) * holdingsCells_ / 16, 0, holdingsCells_ - 1);
}

void SquareCursor::step(CursorStep step)
{
    if (place_.holdings) {
        switch (step) {
        case CursorStep::Up:
            place_.index = std::max(place_.index - 1, 0);
            return;
        case CursorStep::Down:
            place_.index = std::min(place_.index + 1, holdingsCells_ - 1);
            return;
        case CursorStep::Left:
            place_ = { false, 8 * boardRowBesideCell(place_.index) + 7 };
            return;
        case CursorStep::Right:
            return;
        }
    }
    const int row = place_.index / 8;
    const int column = place_.index % 8;
    switch (step) {
    case CursorStep::Up:
        place_.index = 8 * std::max(row - 1, 0) + column;
        return;
    case CursorStep::Down:
        place_.index = 8 * std::min(row + 1, 7) + column;
        return;
    case CursorStep::Left:
        place_.index = 8 * row + std::max(column - 1, 0);
        return;
    case CursorStep::Right:
        if (column == 7 && holdingsCells_ > 0)
            place_ = { true, cellBesideBoardRow(row) };
        else
            place_.index = 8 * row + std::min(column + 1, 7);
        return;
    }
}

void SquareCursor::moveTo(const CursorPlace& place)
{
    if (place.holdings ? place.index >= 0 && place.index < holdingsCells_
                       : place.index >= 0 && place.index < 64)
        place_ = place;
}

} // namespace corvane::chessboard
