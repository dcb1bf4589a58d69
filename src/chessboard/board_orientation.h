// The one turn of a board. Models, rules and names speak real squares (0 = a8 ... 63 = h1, the
// board encoding of chess/board.h); only drawing and the mapping of a point or a key work in
// display squares (0 = the top-left square as drawn). A board shown with Black at the bottom is
// turned by 180 degrees, which maps display and real squares onto each other the same way both
// ways.
#pragma once

#include "chess/board.h"

namespace corvane::chessboard {

// The real square shown at a display square, and the display square of a real square; kNoSquare
// outside 0..63.
constexpr int realSquare(int displaySquare, bool flipped)
{
    if (displaySquare < 0 || displaySquare > 63)
        return chess::kNoSquare;
    return flipped ? 63 - displaySquare : displaySquare;
}

constexpr int displaySquare(int realSquare, bool flipped)
{
    return chessboard::realSquare(realSquare, flipped);
}

// The file letter under a display column and the rank number beside a display row (0 the top).
constexpr char fileLetter(int displayColumn, bool flipped)
{
    return static_cast<char>('a' + realSquare(displayColumn, flipped) % 8);
}

constexpr int rankNumber(int displayRow, bool flipped)
{
    return 8 - realSquare(8 * displayRow, flipped) / 8;
}

// Where the keyboard cursor starts: the king's pawn of the side at the bottom (e2, or e7 with
// Black at the bottom), as a display square.
constexpr int cursorHome(bool flipped)
{
    constexpr int e2 = 52;
    constexpr int e7 = 12;
    return displaySquare(flipped ? e7 : e2, flipped);
}

} // namespace corvane::chessboard
