// Standard algebraic notation for display and for saved games: coordinate moves ("e2e4 g8f6",
// "e7e8=Q" or "e7e8q") played one after another on a copy of a board become "e4 Nf6 ", each
// followed by a blank. Pieces name their letter, then the origin's file, rank or both where
// other pieces of the same kind could reach the target (pins not considered), "x" for a
// capture; pawns capture as "exd5" (en passant too); a king's two-square step is "O-O" or
// "O-O-O"; a promotion is "e8=Q" and the piece becomes that piece. No check sign is written. A
// drop passes through as written ("N@f3"); a Chess960 castle ("o-o", "o-o-o") is written "O-O"
// or "O-O-O" but not played on the copy, so a caller that needs the moves after it right
// converts one ply at a time.
#pragma once

#include "chess/board.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::offline {

// The move texts name real squares; `board` is in White's order (index 0 = a8) when
// `whiteOrientation` is true and turned (index 0 = h1) when it is false, as the offline game
// keeps it while the human plays Black. The caller's board is not changed.
// A token shorter than four characters (other than a castle), or an input with no token,
// returns the input as it is.
std::string sanText(std::string_view moves, bool whiteOrientation, const chess::Board& board);

// The text cut at every blank; empty pieces are dropped.
std::vector<std::string> splitMoves(std::string_view text);

} // namespace corvane::offline
