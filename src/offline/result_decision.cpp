#include "offline/result_decision.h"

#include "offline/offline_game.h"
#include "rules/game_end.h"

namespace corvane::offline {

std::string winText(bool playerWins, bool enginePlay)
{
    if (playerWins)
        return "Player Wins";
    return enginePlay ? "Quorix Wins" : "Player2 Wins";
}

std::string decideResult(const OfflineGame& game, bool opponentMoved)
{
    const rules::GameEnd end = rules::decideEnd(game.position(), game.legalMoves(),
        game.checkForRepDrawResult(), OfflineGame::ruleOptions());
    const bool moverWhite = !game.whiteToMove();
    switch (end.kind) {
    case rules::EndKind::none:
        return {};
    case rules::EndKind::checkmate:
    case rules::EndKind::variantWin:
        return winText(opponentMoved != (end.whiteWins == moverWhite), game.enginePlay);
    case rules::EndKind::stalemate:
        return "Stalemate";
    case rules::EndKind::repetition:
        return "Draw/Rep";
    case rules::EndKind::fiftyMoves:
        return "Draw/50";
    case rules::EndKind::material:
        return "Draw/Material";
    }
    return {};
}

std::string resultCodeFor(std::string_view resultText, bool playerWhite)
{
    const auto endsWith = [&](std::string_view tail) {
        return resultText.size() >= tail.size()
            && resultText.substr(resultText.size() - tail.size()) == tail;
    };
    if (endsWith("Wins")) {
        const bool whiteWon = (resultText.rfind("Player Wins", 0) == 0) == playerWhite;
        return whiteWon ? "0" : "1";
    }
    if (resultText.rfind("Stalemate", 0) == 0 || resultText.rfind("Draw", 0) == 0)
        return "2";
    return "*";
}

bool finishGame(OfflineGame& game, std::string_view resultText)
{
    if (game.resultCode != "*")
        return false;
    game.gameNumber = std::string(resultText);
    game.resultCode = resultCodeFor(resultText, game.playerWhite);
    return true;
}

} // namespace corvane::offline
