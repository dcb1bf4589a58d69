/*
 * Turns the rules core's verdict on a position into the offline game's result. The verdict names a
 * colour, so decideResult works out which colour made the last ply and whose it was before
 * winResult names the winner. finishGame lets only the first result stand.
 */
#include "offline/result_decision.h"

#include "offline/offline_game.h"
#include "rules/game_end.h"

namespace corvane::offline {

GameResult winResult(bool playerWins, bool enginePlay)
{
    if (playerWins)
        return GameResult::PlayerWins;
    return enginePlay ? GameResult::QuorixWins : GameResult::Player2Wins;
}

GameResult decideResult(const OfflineGame& game, bool opponentMoved)
{
    const rules::GameEnd end = rules::decideEnd(game.position(), game.legalMoves(),
        game.checkForRepDrawResult(), OfflineGame::ruleOptions());
    const bool moverWhite = !game.whiteToMove();
    switch (end.kind) {
    case rules::EndKind::none:
        return GameResult::None;
    case rules::EndKind::checkmate:
    case rules::EndKind::variantWin:
        // If the opponent has just moved as Black and White wins, moverWhite is false, the inner
        // comparison is false, and true != false gives the player the win.
        return winResult(opponentMoved != (end.whiteWins == moverWhite), game.enginePlay);
    case rules::EndKind::stalemate:
        return GameResult::Stalemate;
    case rules::EndKind::repetition:
        return GameResult::DrawByRepetition;
    case rules::EndKind::fiftyMoves:
        return GameResult::DrawByFiftyMoves;
    case rules::EndKind::material:
        return GameResult::DrawByMaterial;
    }
    return GameResult::None;
}

bool finishGame(OfflineGame& game, GameResult result)
{
    if (game.result != GameResult::None)
        return false;
    game.result = result;
    return true;
}

} // namespace corvane::offline
