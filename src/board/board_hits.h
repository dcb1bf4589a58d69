// What lies under a point of a server board: a display square (0 to 63), a crazyhouse holdings
// square (101 to 110: White's pawn, knight, bishop, rook, queen, then Black's) or one of the four
// examine arrows. Arrows are found only where they are drawn.
#pragma once

#include "board/board_geometry.h"
#include "chess/board.h"

#include <array>
#include <cstdint>

namespace corvane::board {

// Holdings square 100 + k stands for entry k - 1 of the record's holdings.
inline constexpr int kHoldingsBase = 100;

bool isHoldingsSquare(int square);
bool isBoardSquare(int square);
// The piece code a holdings square stands for: 101 to 105 give 1 to 5, 106 to 110 give 7 to 11.
int32_t holdingsPiece(int square);
// The holdings square shown in a cell counted from the top of the column: each player's pieces
// stand in the half on that player's side of the board.
int holdingsSquareAtCell(int cellFromTop, bool flipped);

// The square under (x, y), or kNoSquare. The holdings column counts only in crazyhouse, and while
// a square is selected only the selected holdings cell counts.
int detectSquareClicked(
    const BoardGeometry& geometry, bool crazyhouse, bool flipped, int selected, double x, double y);

// Where the four arrow labels stand, when they are drawn at all.
struct ArrowPlaces {
    bool drawn = false;
    float top = 0;
    std::array<float, 4> left {};
    int box = 45;
};

// 1 to 4 for the arrow under (x, y) ("<<", "<", ">", ">>"), 0 for none.
int detectArrowClicked(const ArrowPlaces& arrows, double x, double y);

} // namespace corvane::board
