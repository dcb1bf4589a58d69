#include "openings/analysis_move_now.h"

#include "openings/engine_input_text.h"
#include "openings/pgn_file.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"

#include <algorithm>

namespace corvane::openings {

namespace {

    // Far more plies than an explorer line and a variation hold together.
    constexpr std::size_t kReplayLimit = 500;

    std::string variationPart(std::string_view panelText)
    {
        std::string text;
        for (const char c : panelText) {
            if (c != '!')
                text += c;
        }
        if (const auto lineFeed = text.find('\n');
            lineFeed != std::string::npos && lineFeed + 1 < text.size())
            text.erase(0, lineFeed);
        if (const auto dots = text.find("..."); dots != std::string::npos && dots + 3 < text.size())
            text.erase(0, dots + 3);
        return text;
    }

    // The plies before the line's start, counted from move 1.
    int64_t startPly(const AnalysedLine& line)
    {
        if (line.startFen.empty())
            return 0;
        const auto fen = rules::readFen(line.startFen);
        if (!fen)
            return 0;
        return (fen->fullmoveNumber - 1) * 2 + (fen->whiteToMove ? 0 : 1);
    }

    // The line's moves with the number before each White move, "1. " before the first; a line
    // that starts with Black's move opens with its number and three dots.
    std::string lineMovetext(const AnalysedLine& line)
    {
        const int64_t first = startPly(line);
        std::string text;
        for (std::size_t i = 0; i < line.moves.size(); ++i) {
            const int64_t ply = first + static_cast<int64_t>(i);
            const std::string number = std::to_string(ply / 2 + 1);
            if (i == 0)
                text += number + (ply % 2 == 0 ? ". " : "... ");
            else if (ply % 2 == 0)
                text += number + ".";
            text += rules::coordinateText(line.moves[i]) + " ";
        }
        return text;
    }

} // namespace

std::string moveNowPgn(std::string_view panelText, const AnalysedLine& line)
{
    std::string tags = "[Event ] ";
    if (!line.startFen.empty())
        tags += "[FEN \"" + line.startFen + "\"] ";
    return tags + lineMovetext(line) + " " + variationPart(panelText) + "[]";
}

std::optional<MoveNowChoice> moveNowChoice(std::string_view panelText, const AnalysedLine& line)
{
    if (!line.startFen.empty() && !isEngineFen(line.startFen))
        return std::nullopt;
    PgnFile file;
    file.spliceIntoGames(moveNowPgn(panelText, line));
    PgnGame* game = file.game(0);
    if (!game)
        return std::nullopt;
    const std::vector<std::string> tokens = file.moveTokens(0);
    file.replay(0, kReplayLimit);
    const std::size_t ply = line.moves.size();
    if (game->plies().size() <= ply || tokens.size() <= ply)
        return std::nullopt;
    return MoveNowChoice { game->plies()[ply], tokens[ply] };
}

} // namespace corvane::openings
