// What a search reports: after every iteration that counts a progress record (depth, score from
// the side to move, time, nodes and principal variation), and at the end a result with an
// explicit outcome. Scores are centipawns; won and lost lines score near +-15000 (normal family)
// or +-7500 (atomic, giveaway and losers).
#pragma once

#include "quorix/engine_move.h"
#include "quorix/engine_types.h"

#include <cstdint>
#include <functional>

namespace corvane::quorix {

struct SearchProgress {
    int depth = 0;
    int score = 0;
    std::int64_t elapsedMs = 0;
    std::int64_t nodes = 0;
    // The principal variation from the root, moves 0 to pvLength - 1 (at most 19).
    int pvLength = 0;
    EngineMove pv[kPvWidth - 1] = {};
};

// Called on the searching thread; it may call stop().
using ProgressCallback = std::function<void(const SearchProgress&)>;

struct SearchResult {
    // move: `move` is to be played; resign: the engine sees itself lost (`move` is kResignMove);
    // noMove: no iteration ran or the side to move had no move.
    EngineOutcome outcome = EngineOutcome::noMove;
    EngineMove move;
    // The value of the last iteration's search; 999 when no iteration ran.
    int score = 999;
    // The last iteration that counted (depth 0 when none did).
    SearchProgress last;
    std::int64_t nodes = 0;
    // A line for the system log ("!!!# error, out of memory\n" when there was no table), or null.
    const char* diagnostic = nullptr;
};

} // namespace corvane::quorix
