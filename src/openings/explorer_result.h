// How a line of the explorer ends: checkmate, stalemate, too little material, the third
// occurrence of a position, or fifty moves without a pawn move or capture. The texts are the
// ones the board shows; the code is "0" when White won, "1" when Black won, "2" for a draw.
#pragma once

#include "openings/explorer_position.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane::openings {

struct ExplorerResult {
    std::string text;
    std::string code;
};

// The result of the last position of `line` (the positions from the line's start to the one on
// view, in order), right after the move that made it, as the rules core decides it; none while
// the game goes on. The tests run in this order: stalemate ("Stalemate"), checkmate ("Player Wins"
// when White mated, "Player2 Wins" when Black did), material ("Draw/Mat" after a White move,
// "Draw/Material" after a Black one), repetition ("Draw/Rep": the position, with the same side to
// move and the same castling rights and en-passant chance, stands in the line a third time) and
// fifty moves ("Draw/50": at exactly 100 plies without a pawn move or capture).
std::optional<ExplorerResult> explorerResult(const std::vector<ExplorerPosition>& line);

// The position stands in the line a third time.
bool isThirdRepetition(const std::vector<ExplorerPosition>& line);

} // namespace corvane::openings
