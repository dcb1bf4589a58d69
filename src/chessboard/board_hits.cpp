#include "chessboard/board_hits.h"

#include <cmath>

namespace corvane::chessboard {

bool isHoldingsSquare(int square)
{
    return square > kHoldingsBase && square <= kHoldingsBase + 10;
}

bool isBoardSquare(int square)
{
    return square >= 0 && square < 64;
}

int32_t holdingsPiece(int square)
{
    if (!isHoldingsSquare(square))
        return chess::piece::empty;
    const int k = square - kHoldingsBase;
    return k > 5 ? k + 1 : k;
}

int holdingsSquareAtCell(int cellFromTop, bool flipped)
{
    if (cellFromTop < 0 || cellFromTop > 9)
        return chess::kNoSquare;
    if (!flipped)
        return 110 - cellFromTop;
    return cellFromTop < 5 ? 105 - cellFromTop : 115 - cellFromTop;
}

int detectSquareClicked(
    const BoardGeometry& g, bool crazyhouse, bool flipped, int selected, double x, double y)
{
    const double left = g.left();
    if (x >= left && x < left + 8.0 * g.squareX && y >= g.boardY
        && y < g.boardY + 8.0 * g.squareY) {
        const int column = static_cast<int>(std::floor((x - left) / g.squareX));
        const int row = static_cast<int>(std::floor((y - g.boardY) / g.squareY));
        return column + 8 * row;
    }
    if (!crazyhouse)
        return chess::kNoSquare;
    const double columnLeft = left + 8.0 * g.squareX + g.crazyXOffset;
    if (x < columnLeft || x > left + 9.0 * g.squareX || y < g.boardY)
        return chess::kNoSquare;
    const int cell = static_cast<int>(y - g.boardY) / g.crazyY;
    if (cell >= 10)
        return chess::kNoSquare;
    const int square = holdingsSquareAtCell(cell, flipped);
    if (selected != chess::kNoSquare && selected != square)
        return chess::kNoSquare;
    return square;
}

} // namespace corvane::chessboard
