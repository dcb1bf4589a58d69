/*
 * Works out the rectangles of squares, holdings cells and the promotion picker from the integer
 * sizes in BoardGeometry, all measured from left() and boardY.
 */
#include "chessboard/board_geometry.h"

namespace corvane::chessboard {

namespace {

    constexpr int kHoldingsCells = 10;

} // namespace

platform::ViewRect BoardGeometry::squareRect(int square) const
{
    // Display square 12 is column 4 of row 1.
    const int column = square % 8;
    const int row = square / 8;
    return { static_cast<double>(left() + squareX * column),
        static_cast<double>(boardY + squareY * row), static_cast<double>(squareX),
        static_cast<double>(squareY) };
}

platform::ViewRect BoardGeometry::holdingsCell(int k) const
{
    // Cells count upwards while y grows downwards, so k = 9 starts at boardY. Taking the gap off
    // the width makes the column end exactly nine squares from left().
    return { static_cast<double>(left() + 8 * squareX + crazyXOffset),
        static_cast<double>(boardY + crazyY * (kHoldingsCells - 1 - k)),
        static_cast<double>(squareX - crazyXOffset), static_cast<double>(crazyY) };
}

platform::ViewRect BoardGeometry::pickerRect() const
{
    return { static_cast<double>(left()), static_cast<double>(boardY + 3 * squareY),
        static_cast<double>(8 * squareX), static_cast<double>(squareY) };
}

} // namespace corvane::chessboard
