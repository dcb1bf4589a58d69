#include "openings/analysis_move_now.h"

#include "openings/engine_input_text.h"
#include "openings/explorer_position.h"
#include "openings/move_notation.h"
#include "openings/pgn_movetext.h"

namespace corvane::openings {

namespace {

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

    // The position after the line; none when its start or one of its moves cannot be played.
    // The engine was never handed a start it would not take, so no variation is of that line.
    std::optional<ExplorerPosition> positionAfter(const AnalysedLine& line)
    {
        if (!line.startFen.empty() && !isEngineFen(line.startFen))
            return std::nullopt;
        auto position
            = line.startFen.empty() ? ExplorerPosition() : ExplorerPosition::fromFen(line.startFen);
        if (!position)
            return std::nullopt;
        for (const rules::Move& move : line.moves) {
            const auto legal = position->legalMove(move);
            if (!legal)
                return std::nullopt;
            position->playLegal(*legal);
        }
        return position;
    }

} // namespace

std::optional<MoveNowChoice> moveNowChoice(std::string_view panelText, const AnalysedLine& line)
{
    const auto position = positionAfter(line);
    if (!position)
        return std::nullopt;
    const std::vector<std::string> tokens = pgnMoveTokens(variationPart(panelText));
    if (tokens.empty())
        return std::nullopt;
    const auto move = resolveMoveToken(*position, tokens.front());
    if (!move)
        return std::nullopt;
    return MoveNowChoice { *move, tokens.front() };
}

} // namespace corvane::openings
