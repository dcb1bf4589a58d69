// Test helper: an engine set up for one search of a FEN position, as the entry class would
// (variant, colour, castle squares, limits, a table), and a run that returns score and text.
#pragma once

#include "quorix/fen_position.h"

#include <memory>
#include <string>

namespace corvane::quorix::testing {

struct SearchRun {
    int score = 0;
    std::string text;
    EngineOutcome outcome = EngineOutcome::noMove;
};

struct PreparedSearch {
    std::unique_ptr<QuorixEngine> engine = std::make_unique<QuorixEngine>();
    FenPosition position;

    SearchRun run();
};

// depthLimit 3 runs iterations 1 and 2. The budget is large so only depth limits the search.
PreparedSearch prepareSearch(Variant variant, const char* fen, int depthLimit);

} // namespace corvane::quorix::testing
