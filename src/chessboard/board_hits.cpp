/*
 * Turns points into square numbers and holdings squares into piece codes. squareAt tries the board
 * first through displaySquareAt and turns the result into a real square, then tries the holdings
 * column; kNoSquare stands for a miss throughout.
 */
#include "chessboard/board_hits.h"

#include "chessboard/board_orientation.h"

#include <algorithm>
#include <cmath>

namespace corvane::chessboard {

bool isHoldingsSquare(int square)
{
    return square > kHoldingsBase && square <= kHoldingsBase + kHoldingsCells;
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
    // Code 6 is the white king, which has no holdings square, so Black's five pieces shift by one:
    // 106 has k = 6 and gives 7, the black pawn.
    return k > 5 ? k + 1 : k;
}

int holdingsSquareOf(int32_t pieceCode)
{
    using namespace chess::piece;
    if (pieceCode >= whitePawn && pieceCode <= whiteQueen)
        return kHoldingsBase + pieceCode;
    if (pieceCode >= blackPawn && pieceCode <= blackQueen)
        return kHoldingsBase + pieceCode - 1;
    return chess::kNoSquare;
}

int holdingsSquareAtCell(int cellFromTop, bool blackBelow)
{
    if (cellFromTop < 0 || cellFromTop >= kHoldingsCells)
        return chess::kNoSquare;
    // Each half runs from the queen at its top to the pawn at its foot.
    const int half = cellFromTop / 5;
    const int fromTop = cellFromTop % 5;
    // With White below, cell 0 is in the upper half and gives 100 + 5 + 5 - 0 = 110, Black's
    // queen; cell 9 gives 100 + 0 + 5 - 4 = 101, White's pawn. blackBelow swaps the halves but not
    // the order within them.
    const bool whiteHalf = (half == 1) != blackBelow;
    return kHoldingsBase + (whiteHalf ? 0 : 5) + 5 - fromTop;
}

int displaySquareAt(const BoardGeometry& g, double x, double y)
{
    const double left = g.left();
    if (x < left || x >= left + 8.0 * g.squareX || y < g.boardY || y >= g.boardY + 8.0 * g.squareY)
        return chess::kNoSquare;
    // The limit of 7 covers a point so close to the far edge that the division rounds up to 8.
    const int column = std::min(static_cast<int>(std::floor((x - left) / g.squareX)), 7);
    const int row = std::min(static_cast<int>(std::floor((y - g.boardY) / g.squareY)), 7);
    return column + 8 * row;
}

int squareAt(const BoardGeometry& g, const ShownBoard& shown, int selected, double x, double y)
{
    if (const int display = displaySquareAt(g, x, y); display != chess::kNoSquare)
        return realSquare(display, shown.flipped);
    if (!shown.holdings)
        return chess::kNoSquare;
    const double left = g.left();
    // The gap of crazyXOffset between board and column belongs to neither.
    const double columnLeft = left + 8.0 * g.squareX + g.crazyXOffset;
    if (x < columnLeft || x > left + 9.0 * g.squareX || y < g.boardY)
        return chess::kNoSquare;
    // The cast cuts towards zero, so points above the board must be refused first, or those just
    // above it would count as cell 0.
    const int cell = static_cast<int>(y - g.boardY) / g.crazyY;
    if (cell >= kHoldingsCells)
        return chess::kNoSquare;
    const int square = holdingsSquareAtCell(cell, shown.blackHandBelow);
    if (selected != chess::kNoSquare && selected != square)
        return chess::kNoSquare;
    return square;
}

} // namespace corvane::chessboard
