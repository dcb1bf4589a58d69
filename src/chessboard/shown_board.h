// What a board shows of its game, whichever board it is: the position the right way up (its
// pieces and the crazyhouse hands), the last move and the premove as real squares, whether Black
// is drawn at the bottom, and the squares the picked-up piece may reach. Each board works this out
// from its own model in one function; the board component draws, names and hit-tests from it.
#pragma once

#include "chess/board.h"
#include "rules/position.h"

#include <vector>

namespace corvane::chessboard {

struct ShownBoard {
    // The pieces (0 = a8) and, in crazyhouse, the hands.
    rules::Position position;
    int lastFrom = chess::kNoSquare;
    int lastTo = chess::kNoSquare;
    int premoveFrom = chess::kNoSquare;
    int premoveTo = chess::kNoSquare;
    // Black at the bottom: the one flag the drawing and the input mapping turn the board by.
    bool flipped = false;
    // The holdings column is shown; Black's hand fills its lower half when `blackHandBelow`.
    bool holdings = false;
    bool blackHandBelow = false;
    // A piece picked up by a drag follows the pointer (the server board's scroll-back view
    // shows an earlier position whose pieces stay put).
    bool dragShown = true;
    // Real squares the picked-up piece may go to, as spoken ("legal square to move") and as
    // drawn (a Chess960 castle is drawn on its rook's square).
    std::vector<int> legalTargets;
    std::vector<int> shownTargets;
};

} // namespace corvane::chessboard
