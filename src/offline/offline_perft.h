// Counts the lines of play from an offline position with the legal-move list and the move
// rules the game itself uses: the regression signature of both. A pawn move to the last row
// counts once per piece the variant lets it become (five in giveaway, four elsewhere).
#pragma once

#include "offline/offline_position.h"

#include <cstdint>
#include <functional>
#include <string>

namespace corvane::offline {

// Receives each first move's text and the count below it.
using PerftDivide = std::function<void(const std::string& move, std::uint64_t count)>;

// `plyIndex` is the ply number of the side to move (even: White).
std::uint64_t perft(const Position& position, int32_t plyIndex, int depth, const GameRules& rules,
    const PerftDivide& divide = {});

} // namespace corvane::offline
