// Test helper: an engine set up for searches of a FEN position as the entry class would (variant,
// position, a table, a fixed seed), and a run with a depth limit that returns the result and the
// move as the program reads it, through the rules adapter, in real squares.
#pragma once

#include "quorix/quorix_engine.h"

#include <memory>
#include <string>

namespace corvane::quorix::testing {

// The coordinate text of the move the adapter reads from an engine move ("a7a8=Q", "N@f7"; a
// Chess960 castle has no squares to write); empty for a square off the board.
std::string realText(const EngineMove& move, bool engineIsWhite);

struct SearchRun {
    SearchResult result;
    std::string text; // realText of the move, empty for "no move"
};

struct PreparedSearch {
    std::unique_ptr<QuorixEngine> engine;
    SearchLimits limits;

    SearchRun run();
};

// An engine on the position with a one-unit table and a fixed seed, as the searches of the tests
// want it.
std::unique_ptr<QuorixEngine> engineFor(Variant variant, const GamePosition& position);
std::unique_ptr<QuorixEngine> engineFor(Variant variant, const char* fen);

// depthLimit 3 runs iterations 1 and 2. Only the depth limits the search (no clock, and a single
// legal move is searched too).
PreparedSearch prepareSearch(Variant variant, const char* fen, int depthLimit);

// The same with the position as the game would hand it over (to set check counters).
PreparedSearch prepareSearch(Variant variant, const GamePosition& position, int depthLimit);

} // namespace corvane::quorix::testing
