// Move Now of the explorer's analysis panel: the first move of the variation the panel shows,
// found by reading the explorer's line followed by that variation as one PGN game. The "!"
// marks go, the depth and score line goes, and everything up to a "..." goes (a variation that
// starts with Black's move); the line's moves are written as coordinate texts with their move
// numbers, after the tags of its start position when it does not start from the standard one.
#pragma once

#include "openings/engine_bridge.h"
#include "rules/move.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::openings {

struct MoveNowChoice {
    // The move to play, a legal move of the position after the line.
    rules::Move move;
    // The move as the variation writes it ("Nf3", "e8=N+"), for "Made Move: ".
    std::string token;
};

// The one-game PGN text: the tags, the line's movetext and the variation.
std::string moveNowPgn(std::string_view panelText, const AnalysedLine& line);

// The variation's first move after the line; none when the text cannot be read that far.
std::optional<MoveNowChoice> moveNowChoice(std::string_view panelText, const AnalysedLine& line);

} // namespace corvane::openings
