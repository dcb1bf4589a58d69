// What lies under a point of a board: a real square (0 to 63) or a crazyhouse holdings square
// (101 to 110: White's pawn, knight, bishop, rook, queen, then Black's), and the plain facts about
// those numbers that every board shares.
#pragma once

#include "chess/board.h"
#include "chessboard/board_geometry.h"
#include "chessboard/shown_board.h"

#include <cstdint>

namespace corvane::chessboard {

// Holdings square 100 + k stands for entry k - 1 of a game's holdings.
inline constexpr int kHoldingsBase = 100;
inline constexpr int kHoldingsCells = 10;

// What one click, key or screen-reader press touched: an arrow (1 to 4, 0 none) and a square
// (kNoSquare none).
struct BoardHit {
    int arrow = 0;
    int square = chess::kNoSquare;
};

bool isHoldingsSquare(int square);
bool isBoardSquare(int square);
// The piece code a holdings square stands for: 101 to 105 give 1 to 5, 106 to 110 give 7 to 11.
int32_t holdingsPiece(int square);
// The way back: the holdings square of a pawn to queen of either colour; kNoSquare for any other
// code.
int holdingsSquareOf(int32_t pieceCode);
// The holdings square shown in a cell counted from the top of the column: each player's pieces
// stand in the half on that player's side of the board (Black's below with `blackBelow`).
int holdingsSquareAtCell(int cellFromTop, bool blackBelow);

// The display square under (x, y) (0 the top-left square as drawn), or kNoSquare.
int displaySquareAt(const BoardGeometry& geometry, double x, double y);

// The real square or holdings square under (x, y), or kNoSquare. The holdings column counts only
// where the board shows it, and while a square is selected only the selected holdings cell
// counts.
int squareAt(
    const BoardGeometry& geometry, const ShownBoard& shown, int selected, double x, double y);

} // namespace corvane::chessboard
