// The level table: what a level of the offline game means for the engine (iterations, check
// extension, time budget and the giveaway forced-move ply limit). Levels up to maxDifficulties
// are untimed; above it the game runs on a clock and the budget is shared over the moves.
#pragma once

#include "quorix/engine_types.h"

#include <cstdint>

namespace corvane::quorix {

struct SearchLimits {
    int depthLimit = 5;
    int checkExtendMode = 1;
    std::int64_t moveBudget = 300; // hundredths of a second
    int forcedMovePlyLimit = 30;
};

struct LevelRequest {
    Variant variant = Variant::chess;
    int level = 1;
    int maxDifficulties = 7;
    int timeControl = 60; // seconds per period
    int timeControlMoves = 40; // moves per period
    bool engineFarAhead = false; // the entry class's material test for the lowest chess levels
};

SearchLimits searchLimitsFor(const LevelRequest& request);

} // namespace corvane::quorix
