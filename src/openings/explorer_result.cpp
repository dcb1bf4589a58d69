/*
 * Turns the rules core's verdict on the last position of a line into the text and code to show.
 * The earlier positions matter only for repetition, which is counted here and handed to the core
 * along with the position and its legal moves.
 */
#include "openings/explorer_result.h"

#include "rules/game_end.h"
#include "rules/move_generation.h"

namespace corvane::openings {

bool isThirdRepetition(const std::vector<ExplorerPosition>& line)
{
    if (line.empty())
        return false;
    int earlier = 0;
    // The last position is not compared with itself, so two earlier matches make the third
    // occurrence.
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        earlier += line[i].repeats(line.back()) ? 1 : 0;
    return earlier >= 2;
}

std::optional<ExplorerResult> explorerResult(const std::vector<ExplorerPosition>& line)
{
    if (line.empty())
        return std::nullopt;
    const rules::Position& position = line.back().rules();
    const bool blackMoved = position.whiteToMove;
    // The core gets its own full move list, not ExplorerPosition::legalMoves, which drops
    // promotions to lesser pieces.
    const rules::GameEnd end
        = rules::decideEnd(position, rules::legalMoves(position), isThirdRepetition(line));
    switch (end.kind) {
    case rules::EndKind::stalemate:
        return ExplorerResult { "Stalemate", "2" };
    case rules::EndKind::checkmate:
    case rules::EndKind::variantWin:
        return end.whiteWins ? ExplorerResult { "Player Wins", "0" }
                             : ExplorerResult { "Player2 Wins", "1" };
    case rules::EndKind::material:
        return ExplorerResult { blackMoved ? "Draw/Material" : "Draw/Mat", "2" };
    case rules::EndKind::repetition:
        return ExplorerResult { "Draw/Rep", "2" };
    case rules::EndKind::fiftyMoves:
        // The explorer declares it at the hundredth ply only: a game set up past it (a FEN
        // counting more) is not ended again at every move.
        if (position.halfmoveClock != 100)
            break;
        return ExplorerResult { "Draw/50", "2" };
    case rules::EndKind::none:
        break;
    }
    return std::nullopt;
}

} // namespace corvane::openings
