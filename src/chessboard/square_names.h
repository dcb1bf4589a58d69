// What every board says about its squares, pieces and arrows, in one wording: a square's name
// with its piece or "empty" ("e4 empty", "e2 White Pawn"), whether it is the picked-up square and
// whether the picked-up piece may go there; a hand cell's count ("2 White Knight to drop"); the
// arrows' actions; and the spoken selection ("selected e2"). Words go through the localized
// lookup.
#pragma once

#include "chess/board.h"

#include <cstdint>
#include <string>

namespace corvane::chessboard {

// A real square's name ("e2"); empty outside 0..63.
std::string squareName(int square);
// "White Pawn" to "Black King" for codes 1 to 12; empty for any other code.
std::string pieceName(int32_t code);

struct SpokenSquare {
    // The real square.
    int square = 0;
    int32_t piece = chess::piece::empty;
    // The square is the picked-up one.
    bool selected = false;
    // The picked-up piece may move there.
    bool legalTarget = false;
    // The settings' choice to say "empty"; without it an empty square says only its name.
    bool announceEmpty = true;
};

std::string squareDescription(const SpokenSquare& square);

// "2 White Knight to drop", "No Black Queen to drop", with "selected from square" after the
// picked-up cell.
std::string holdingDescription(int32_t code, int count, bool selected = false);

// "Backward All", "Backward One", "Forward One", "Forward All" for arrows 1 to 4.
std::string arrowAction(int arrow);

// "selected e2" when a square is picked up, "de-selected e2" when it is put back; holdings
// squares are named by their piece. Empty when nothing was picked up or put back.
std::string selectionAnnouncement(int previous, int next);

} // namespace corvane::chessboard
