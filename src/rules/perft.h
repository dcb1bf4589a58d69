// Counts the lines of play from a position with the core's legal moves and its make and unmake:
// the regression signature of both. A position whose game a variant rule has ended (an
// exploded king, a third check, a loser's bare king) has no moves, so no line goes on past it.
#pragma once

#include "rules/position.h"
#include "rules/variant_rules.h"

#include <cstdint>
#include <functional>
#include <string>

namespace corvane::rules {

// Receives each first move's coordinate text and the count below it.
using PerftDivide = std::function<void(const std::string& move, std::uint64_t count)>;

std::uint64_t perft(const Position& position, int depth, const RuleOptions& options = {},
    const PerftDivide& divide = {});

} // namespace corvane::rules
