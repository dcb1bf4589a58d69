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

// How much readFen asks of a text beyond its form; each level asks what the one before asks.
enum class FenReading {
    // The fields of every variant are read, and those the variant lacks are dropped: for text
    // whose writer may add them.
    anyFields,
    // A field the variant lacks is refused: a hand holding men ("[]" holds none), a "~" mark or
    // check counters; so is a "~" that marks no knight, bishop, rook or queen, and a hand
    // letter of no man a hand can hold.
    variantFields,
    // And each side has its one king (giveaway has no such rule), no pawn stands on the first
    // or last rank and the side that has just moved is not in check: a position an engine can
    // play on.
    playableMen,
    // And no more men than promotions can give: men a game of the variant can bring together
    // (menProblem).
    gameMen,
};

// The largest move number and half-move clock read. Positions keep them in 64 bits, so that
// the moves played on from a FEN and the plies counted from its move number never wrap; a
// position played on past this writes counters the reader refuses.
inline constexpr int64_t kMaxFenCounter = 2147483647;

// None for text that is not a FEN: a placement that is not eight ranks of eight squares or has an
// unknown letter, an unclosed hand, a side other than "w" or "b", bad castling letters, a bad
// en-passant square, a counter that is not a number from 0 to kMaxFenCounter, a word with "+"
// that is not a pair of check counters from 0 to 3, or a word past the six fields; and a text
// that fails what `reading` asks. Missing later fields take their defaults ("w", "-", "-", 0,
// 1). Rights that no king and rook on their squares can use are dropped (outside Chess960 the
// king must stand on the e-file and the rook in its corner), and an en-passant square counts
// only behind a pawn that can have made the double step.
std::optional<Position> readFen(std::string_view text, Variant variant = Variant::Chess,
    FenReading reading = FenReading::anyFields);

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
