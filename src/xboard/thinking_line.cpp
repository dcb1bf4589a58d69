#include "xboard/thinking_line.h"

#include "quorix/engine_move.h"
#include "rules/make_move.h"
#include "rules/move_text.h"
#include "rules/san_writer.h"

#include <vector>

namespace corvane::xboard {

std::string variationText(const AnalysisPosition& root, std::span<const std::string> moves)
{
    rules::Position position = root.position();
    std::string text;
    for (const std::string& coordinate : moves) {
        const auto move = rules::moveFromCoordinates(position, coordinate);
        if (!move)
            break;
        if (!text.empty())
            text += ' ';
        if (position.whiteToMove)
            text += std::to_string(position.fullmoveNumber) + ". ";
        else if (text.empty())
            text += std::to_string(position.fullmoveNumber) + "... ";
        text += rules::sanText(position, *move);
        rules::play(position, *move);
    }
    return text;
}

std::optional<std::string> thinkingLine(
    const quorix::SearchProgress& progress, const AnalysisPosition& root)
{
    // The search numbers squares from the side to move, which it plays.
    const bool engineIsWhite = root.position().whiteToMove;
    std::vector<std::string> moves;
    for (int i = 0; i < progress.pvLength; ++i)
        moves.push_back(quorix::coordinateText(progress.pv[i], engineIsWhite));
    const std::string variation = variationText(root, moves);
    if (variation.empty())
        return std::nullopt;
    return std::to_string(progress.depth) + ' ' + std::to_string(progress.score) + ' '
        + std::to_string(progress.elapsedMs / 10) + ' ' + std::to_string(progress.nodes) + ' '
        + variation;
}

} // namespace corvane::xboard
