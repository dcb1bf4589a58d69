/*
 * Turns a search's progress record into one line of text. The engine's moves are first translated
 * into the rules' moves, then replayed from the root on a copy, since both the SAN and the move
 * number depend on the position a move is played in. Either stage stops at the first move it
 * cannot take and keeps those before it.
 */
#include "xboard/thinking_line.h"

#include "quorix/rules_adapter.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/san_writer.h"

#include <vector>

namespace corvane::xboard {

std::string variationText(const AnalysisPosition& root, std::span<const rules::Move> moves)
{
    rules::Position position = root.position();
    std::string text;
    for (const rules::Move& named : moves) {
        const auto move = rules::legalMoveNamed(position, named);
        if (!move)
            break;
        if (!text.empty())
            text += ' ';
        // The text is empty only before the first move, so a later Black move goes without a
        // number.
        if (position.whiteToMove)
            text += std::to_string(position.fullmoveNumber) + ". ";
        else if (text.empty())
            text += std::to_string(position.fullmoveNumber) + "... ";
        // Written before the move is played, as the text is made from the position it leaves.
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
    std::vector<rules::Move> moves;
    for (int i = 0; i < progress.pvLength; ++i) {
        const auto named = quorix::namedMoveOf(progress.pv[i], engineIsWhite);
        if (!named)
            break;
        moves.push_back(*named);
    }
    const std::string variation = variationText(root, moves);
    if (variation.empty())
        return std::nullopt;
    // The division rounds down: 1239 ms is written as 123.
    return std::to_string(progress.depth) + ' ' + std::to_string(progress.score) + ' '
        + std::to_string(progress.elapsedMs / 10) + ' ' + std::to_string(progress.nodes) + ' '
        + variation;
}

} // namespace corvane::xboard
