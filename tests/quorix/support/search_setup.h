// Test helper: an engine set up for searches of a FEN position as the entry class would (variant,
// position, a table, a fixed seed), and a run with a depth limit that returns the result and the
// move's display text.
#pragma once

#include "quorix/quorix_engine.h"

#include <memory>
#include <string>

namespace corvane::quorix::testing {

struct SearchRun {
    SearchResult result;
    std::string text; // display text, empty for "no move"
};

struct PreparedSearch {
    std::unique_ptr<QuorixEngine> engine = std::make_unique<QuorixEngine>();
    SearchLimits limits;

    SearchRun run();
};

// depthLimit 3 runs iterations 1 and 2. The budget is large so only depth limits the search.
PreparedSearch prepareSearch(Variant variant, const char* fen, int depthLimit);

// The same with the position as the game would hand it over (to set check counters).
PreparedSearch prepareSearch(Variant variant, const GamePosition& position, int depthLimit);

} // namespace corvane::quorix::testing
