// FEN for positions of the rules core: the placement (a "~" after a man marks a promoted pawn in
// crazyhouse), the hand in brackets, the side to move, the castling rights (KQkq for the
// outermost rooks, the rook's file letter otherwise, so Chess960 reads either), the en-passant
// square, the three-check counters as the checks each side still has to give ("3+3", read also
// as checks given, "+0+0", at the end) and the two move counters. The one reader and writer of
// FEN in the program. Reading is total.
#pragma once

#include "rules/position.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::rules {

// None for text that is not a FEN: a placement that is not eight ranks of eight squares or has an
// unknown letter, an unclosed hand, a side other than "w" or "b", bad castling letters, a bad
// en-passant square or counter, a word with "+" that is not a pair of check counters from 0 to
// 3, or a word past the six fields. Missing later fields take their defaults ("w", "-", "-", 0,
// 1). Rights that no king and rook on their
// squares can use are dropped (outside Chess960 the king must stand on the e-file and the rook
// in its corner), and an en-passant square counts only behind a pawn that can have made the
// double step. Whether the position could arise is validityProblem's question.
std::optional<Position> readFen(std::string_view text, Variant variant = Variant::Chess);

std::string fenText(const Position& position);

// The placement field of a board (the right way up), without promotion marks.
std::string placementText(const Board& board);

// Why the men cannot stand so in a game of the variant, or empty: a side without its one king
// (giveaway has no such rule), a pawn on the first or last rank, or more men than promotions
// can give (men_count.h).
std::string menProblem(const Position& position);

// Why the position cannot arise in a game of its variant, or empty when it can: a side without
// its one king (giveaway has no such rule), a pawn on the first or last rank, more men than
// promotions can give, or the side that has just moved left in check.
std::string validityProblem(const Position& position);

} // namespace corvane::rules
