// Where a board's squares stand inside its view: the size of one square, the board's corner with
// its centring offset, and the crazyhouse holdings column beside the board. Every board of the
// program works its layout out into one of these; the hit tests, the keyboard cursor and the
// promotion picker read it. Squares and holdings cells are never smaller than one point.
#pragma once

#include "platform/view_rect.h"

namespace corvane::chessboard {

// Display squares run 0 to 63 row by row from the top-left corner; holdings cells are counted
// k = 0 (bottom) to 9 (top).
struct BoardGeometry {
    int squareX = 1;
    int squareY = 1;
    int boardX = 0;
    int boardY = 0;
    int boardXoffset = 0;
    int crazyY = 1;
    int crazyXOffset = 5;

    int left() const { return boardX + boardXoffset; }
    platform::ViewRect squareRect(int square) const;
    platform::ViewRect holdingsCell(int k) const;
    // The board's fourth row from the top over the board's whole width: where the promotion
    // picker lies.
    platform::ViewRect pickerRect() const;
};

} // namespace corvane::chessboard
