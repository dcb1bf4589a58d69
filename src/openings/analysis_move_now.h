// Move Now of the explorer's analysis panel: the first move of the variation the panel shows,
// played after the explorer's line. The line's typed moves are played on its start position by
// the rules core; only the variation is read as text, as the engine printed it in the panel. The
// "!" marks go, the depth and score line goes, and everything up to a "..." goes (a variation
// that starts with Black's move); the rest is read as PGN movetext.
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

// The variation's first move after the line; none when the line cannot be played or the
// variation's first move is not a legal move after it.
std::optional<MoveNowChoice> moveNowChoice(std::string_view panelText, const AnalysedLine& line);

} // namespace corvane::openings
