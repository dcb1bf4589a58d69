// Legal-move node counts with the engine's own generation, make and unmake, and the consistency
// check that guards them: after every make the incremental key must equal the key computed from
// scratch, and after every unmake board, hands, pawn lists, castle squares and flags must be
// exactly what they were. Not used by the searches.
#pragma once

#include "quorix/engine_types.h"
#include "quorix/position.h"

#include <cstdint>
#include <functional>
#include <string>

namespace corvane::quorix {

// Receives each root move's text (engine squares as display text) and its count.
using PerftDivide = std::function<void(const std::string& move, std::uint64_t count)>;

struct PerftResult {
    std::uint64_t nodes = 0;
    // Empty while every check held; else the first failure, with the line that led to it.
    std::string inconsistency;
};

// Counts the legal lines of `depth` plies from the position (the engine to move) in the variant.
// With `checkConsistency` every make and unmake is checked. The position is restored on return.
PerftResult perft(Position& pos, Variant variant, int depth, bool checkConsistency,
    const PerftDivide& divide = {});

} // namespace corvane::quorix
