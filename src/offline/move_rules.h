// How a ply changes the offline position: the pieces on the board (castling rook, en-passant
// capture, promotion, atomic explosion, drops), the castle squares, the en-passant squares, the
// crazyhouse hands and the fifty-move and check counters. The legal-move list plays its
// candidates with the same physical move, so both agree on every variant's rules.
#pragma once

#include "offline/offline_position.h"
#include "offline/ply.h"

namespace corvane::offline {

// Moves the pieces of a board move or drop on `board` only: `from` is a display index or minus
// the dropped piece's code; `promotion` is a White code 2..6 (0 queens a pawn reaching its last
// row). The en-passant squares are those of the position before the ply.
void makePhysicalMove(Board& board, int32_t from, int32_t to, int32_t promotion,
    const GameRules& rules, int32_t whiteEnPassant, int32_t blackEnPassant);

// Atomic: the piece on `centre` and every non-pawn next to it (kings included) are removed.
void explodeAround(Board& board, int32_t centre);

// The squares a Chess960 castle of the given side ends on (king, rook).
struct CastleTargets {
    int32_t king;
    int32_t rook;
};
CastleTargets chess960Targets(bool white, bool kingSide, const GameRules& rules);

// The castle slot of the rook a Chess960 castle uses: the second rook (the one at the higher
// index) is the king side's for a White human, the first one for a Black human.
CastleSlot chess960RookSlot(bool white, bool kingSide, const GameRules& rules);

// Applies ply number `plyIndex` (White moves at even indexes) to the position.
void applyPly(Position& position, const Ply& ply, int32_t plyIndex, const GameRules& rules);

} // namespace corvane::offline
