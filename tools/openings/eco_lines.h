// The opening lines of an ECO file such as pgn-extract's eco.pgn: each game's [ECO] code, its
// name made of the [Opening], [Variation] and [SubVariation] tags, and its moves.
#pragma once

#include "openings/pgn_game.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane::tools {

// "Ruy Lopez, Berlin defence": the opening, then the variation and subvariation, as given.
std::string ecoLineName(const openings::PgnGame& line);

struct EcoLine {
    std::string code;
    std::string name;
    // Coordinate moves, as UCI writes them for these lines (e2e4, e1g1).
    std::vector<std::string> moves;
};

// None when the file cannot be read; lines whose moves cannot be played are left out.
std::optional<std::vector<EcoLine>> readEcoLines(const std::string& path);

} // namespace corvane::tools
