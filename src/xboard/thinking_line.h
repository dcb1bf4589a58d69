// The thinking line the stand-in posts after each iteration of its search, as analysing front
// ends read it: "<depth> <score> <time> <nodes> <variation>", the four integers being the
// iteration's depth, its score in centipawns from the side to move, the time spent in
// centiseconds and the nodes searched, then the principal variation in SAN with the real move
// numbers ("12. e4 e5 13. Nf3", or "12... e5 13. Nf3" with Black to move) and promotions as
// "e8=Q". A variation ends before the first move that is not legal where it stands; a progress
// record with no legal first move gives no line.
#pragma once

#include "quorix/search_result.h"
#include "rules/analysis_position.h"
#include "rules/move.h"

#include <optional>
#include <span>
#include <string>

namespace corvane::xboard {

using rules::AnalysisPosition;

// `root` is the position the search was handed.
std::optional<std::string> thinkingLine(
    const quorix::SearchProgress& progress, const AnalysisPosition& root);

// The moves played from `root` and written as above, each the legal move it names where it is
// played (rules::legalMoveNamed: a promotion without its piece names the queen's).
std::string variationText(const AnalysisPosition& root, std::span<const rules::Move> moves);

} // namespace corvane::xboard
