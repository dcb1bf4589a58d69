// The keyboard cursor of a board: it stands on one of the 64 display squares or, on a board with
// a holdings column, on one of that column's cells (counted from the top). The arrow keys move it
// one square at a time and it stops at the board's edges; stepping right from the last column
// enters the holdings column at the cell beside that row, and stepping left leaves it again.
#pragma once

namespace corvane::chessboard {

enum class CursorStep { Left, Right, Up, Down };

struct CursorPlace {
    bool holdings = false;
    // A display square, or a holdings cell from the top.
    int index = 0;
    bool operator==(const CursorPlace&) const = default;
};

class SquareCursor {
public:
    explicit SquareCursor(int square);

    // 0 for a board without holdings; a cursor in a column that goes away returns to the board.
    void setHoldingsCells(int cells);
    void step(CursorStep step);
    // A click moves the cursor where the user clicked; places off the board are ignored.
    void moveTo(const CursorPlace& place);
    const CursorPlace& place() const { return place_; }

private:
    int boardRowBesideCell(int cell) const;
    int cellBesideBoardRow(int row) const;

    CursorPlace place_;
    int holdingsCells_ = 0;
};

} // namespace corvane::chessboard
