// Legal-move node counts and legal-move lists with the engine's own generation, make and unmake,
// and the consistency check that guards them: after every make the incremental key must equal
// the key computed from scratch, and after every unmake board, hands, pawn lists, castle squares
// and flags must be exactly what they were. A third check (three-check) or an exploded king
// (atomic) ends the game: that move has no continuations. Not used by the searches.
#pragma once

#include "quorix/engine_types.h"
#include "quorix/position.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvane::quorix {

// Receives each root move's text (engine squares as display text) and its count.
using PerftDivide = std::function<void(const std::string& move, std::uint64_t count)>;

struct PerftResult {
    std::uint64_t nodes = 0;
    // Empty while every check held; else the first failure, with the line that led to it.
    std::string inconsistency;
};

// One legal move, as the divide names it, and the position after it (its root arrays describe
// that position: en-passant marks for the reply, hands and pawn lists).
struct LegalMove {
    std::string text;
    Position after;
    // The move ends the game: a third check, or an exploded king in atomic.
    bool gameOver = false;
};

// Counts the legal lines of `depth` plies from the position (the engine to move) in the variant.
// With `checkConsistency` every make and unmake is checked. The position is restored on return.
PerftResult perft(Position& pos, Variant variant, int depth, bool checkConsistency,
    const PerftDivide& divide = {});

// The legal moves of the engine (engineSide) or of the opponent in the position.
std::vector<LegalMove> legalMoves(Position& pos, Variant variant, bool engineSide);

} // namespace corvane::quorix
