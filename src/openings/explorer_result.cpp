#include "openings/explorer_result.h"

namespace corvane::openings {

bool isThirdRepetition(const std::vector<ExplorerPosition>& line)
{
    if (line.empty())
        return false;
    int earlier = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        earlier += line[i].repeats(line.back()) ? 1 : 0;
    return earlier >= 2;
}

std::optional<ExplorerResult> explorerResult(const std::vector<ExplorerPosition>& line)
{
    if (line.empty())
        return std::nullopt;
    const ExplorerPosition& position = line.back();
    const bool blackMoved = position.whiteToMove();
    if (position.legalMoves().empty()) {
        if (!position.inCheck())
            return ExplorerResult { "Stalemate", "2" };
        return blackMoved ? ExplorerResult { "Player2 Wins", "1" }
                          : ExplorerResult { "Player Wins", "0" };
    }
    if (position.insufficientMaterial())
        return ExplorerResult { blackMoved ? "Draw/Material" : "Draw/Mat", "2" };
    if (isThirdRepetition(line))
        return ExplorerResult { "Draw/Rep", "2" };
    if (position.fiftyMoveCounter() == 100)
        return ExplorerResult { "Draw/50", "2" };
    return std::nullopt;
}

} // namespace corvane::openings
