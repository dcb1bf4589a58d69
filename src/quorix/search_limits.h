// The level table: what a level of the offline game means for the engine (iterations, check
// extension, time budget and the giveaway forced-move ply limit). Levels up to maxDifficulties
// are untimed; above it the game runs on a clock and the budget is shared over the moves.
#pragma once

#include "quorix/engine_types.h"

#include <cstdint>

namespace corvane::quorix {

// What one search may spend. Iterations run with depth 1, 2, ... while the depth is below
// depthLimit (2 to 25: depthLimit 2 is a one-ply search). Without `infinite` the search plays
// against the clock: it stops once moveBudget is spent, in any iteration, and a single legal move
// is played at once; with it only the depth limit or a stop end the search.
struct SearchLimits {
    int depthLimit = 5;
    int checkExtendMode = 1; // 1 allows the check extension of shallow searches
    std::int64_t moveBudget = 300; // hundredths of a second
    int forcedMovePlyLimit = 30; // giveaway and losers: forced moves keep their depth below it
    bool infinite = false;

    // Iterations up to `plies` deep, however long they take.
    static SearchLimits toDepth(int plies);
    // As deep as the time allows.
    static SearchLimits withBudgetMs(std::int64_t ms);
    // As deep as the engine goes, until stopped.
    static SearchLimits untilStopped();
};

struct LevelRequest {
    int level = 1;
    int maxDifficulties = 7;
    int timeControl = 60; // seconds per period
    int timeControlMoves = 40; // moves per period
    bool engineFarAhead = false; // the entry class's material test for the lowest chess levels
};

SearchLimits searchLimitsFor(Variant variant, const LevelRequest& request);

} // namespace corvane::quorix
