/*
 * Turns a PGN file of opening lines into codes, names and coordinate moves. Each game is replayed,
 * and the plies that come out are turned into text.
 */
#include "eco_lines.h"

#include "openings/pgn_splitter.h"
#include "rules/move_text.h"

#include <fstream>
#include <iterator>

namespace corvane::tools {

std::string ecoLineName(const openings::PgnGame& line)
{
    // With no Opening tag the first part found starts the name, without a leading comma.
    std::string name = line.tagValue("Opening");
    for (const char* tag : { "Variation", "SubVariation" }) {
        const std::string part = line.tagValue(tag);
        if (!part.empty())
            name += (name.empty() ? "" : ", ") + part;
    }
    return name;
}

std::optional<std::vector<EcoLine>> readEcoLines(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(stream)), {});
    std::vector<std::shared_ptr<openings::PgnGame>> games;
    openings::splitPgnGames(text, games, static_cast<std::size_t>(-1));
    std::vector<EcoLine> lines;
    for (const auto& game : games) {
        const std::size_t tokens = game->moveTokens().size();
        game->replay(openings::PgnGame::kMaxPlies);
        // Fewer plies than move tokens means the replay stopped early. A game with its own start
        // position is dropped too, because the moves alone would not tell where they begin.
        if (tokens == 0 || game->plies().size() != tokens || !game->startFen().empty())
            continue;
        EcoLine line { game->tagValue("ECO"), ecoLineName(*game), {} };
        for (const rules::Move& move : game->plies())
            line.moves.push_back(rules::coordinateText(move));
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace corvane::tools
