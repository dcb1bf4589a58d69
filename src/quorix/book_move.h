// The engine's book lookup for the side to move: follow the game's moves down the variant's book
// (chess, Chess960 and crazyhouse share the chess book; the other variants have one book per
// side) and pick one of the stored continuations at random. As White's first move outside the
// giveaway family a fixed choice replaces the book's (e4 or d4 twice as often as c4; in atomic a
// knight move; in three-check one of five openings).
#pragma once

#include "quorix/engine_book.h"
#include "quorix/engine_move.h"
#include "quorix/engine_random.h"
#include "quorix/engine_types.h"

#include <optional>
#include <span>

namespace corvane::quorix {

// One ply of the game, in real board indexes (0 = a8 ... 63 = h1).
struct BookPly {
    int from = 0;
    int to = 0;
};

// The book move after `history` (the plies from the start position) in engine squares, or none
// when the game has left the book. `random` is drawn from for the choice.
std::optional<EngineMove> findBookMove(const EngineBooks& books, Variant variant,
    bool engineIsWhite, std::span<const BookPly> history, EngineRandom& random);

} // namespace corvane::quorix
