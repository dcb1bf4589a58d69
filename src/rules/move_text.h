// Coordinate move text for moves of the rules core: the from and the to square ("e2e4"), "=N"
// to "=K" after a promotion, a piece letter, an at sign and the square for a drop ("N@f3"), the
// king's move for standard castling ("e1g1") and "o-o" / "o-o-o" for a Chess960 castle. The one
// reader and writer of coordinate move text in the program.
#pragma once

#include "rules/move.h"
#include "rules/position.h"
#include "rules/variant_rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::rules {

std::string coordinateText(const Position& position, const Move& move);
// The text of a move outside Chess960 (a castle is the king's move), which needs no position.
std::string coordinateText(const Move& move);

// The squares and the promotion piece of the text of a board move, read without a position:
// two square names, then nothing or a knight, bishop, rook or queen written "=Q" or "q" in
// either case. None for any other text; whether the move is legal is the caller's question.
std::optional<Move> boardMoveOfText(std::string_view text);

// The legal move a coordinate text names, or none. The promotion may be written "=Q" or "q"
// in either case; a pawn reaching its last rank without one becomes a queen when
// `defaultQueen` is set and is refused otherwise. In Chess960 the king's move onto its own rook
// ("g1h1") names the castle as well as "o-o" does.
std::optional<Move> moveFromCoordinates(const Position& position, std::string_view text,
    const RuleOptions& options = {}, bool defaultQueen = true);

// The White code of a piece letter of either case ("N" 2 ... "K" 6, "P" 1), or 0.
int32_t pieceOfLetter(char letter);

} // namespace corvane::rules
