#include "offline/game_actions.h"

#include "offline/offline_game.h"

namespace corvane::offline {

namespace {

    // The side of the human colour is to move in the game as played (not as shown).
    bool playerToMove(const OfflineGame& game)
    {
        return (game.moveTop() % 2 == 0) == game.playerWhite;
    }

} // namespace

GameActions::GameActions(PlayLoop& loop, UniformRandom random)
    : loop_(loop)
    , random_(std::move(random))
{
}

void GameActions::startClocksOfNewGame(bool tickAtOnce)
{
    loop_.startStopClock(false);
    if (!loop_.game().timedGame)
        return;
    loop_.setFullClocks();
    if (tickAtOnce)
        loop_.startStopClock(true);
}

void GameActions::newGameStarted()
{
    OfflineGame& game = loop_.game();
    loop_.stopComputerMove();
    game.outOfBook = false;
    game.setScrollMoveTop(0);
    // White's clock starts with the human's first move when the human plays White.
    startClocksOfNewGame(!game.playerWhite);
    loop_.startComputerMove();
}

bool GameActions::rematch()
{
    if (loop_.computerBusy())
        return false;
    OfflineGame& game = loop_.game();
    game.setPlayers(!game.playerWhite, game.enginePlay);
    game.startNewGame(random_);
    game.thinkingLine.clear();
    game.thinkingScore.clear();
    startClocksOfNewGame(true);
    loop_.playSound("gamestart");
    if (game.showBookMoves)
        game.setThinkingToPossibleBookMoves();
    loop_.startComputerMove();
    return true;
}

bool GameActions::retractMove()
{
    OfflineGame& game = loop_.game();
    const int plies = game.moveTop();
    int keep = plies - 1;
    if (game.enginePlay) {
        // Only the human's turn is taken back, with the computer's reply to it.
        const bool allowed
            = game.playerWhite ? plies % 2 == 0 && plies >= 2 : plies % 2 == 1 && plies >= 3;
        if (!allowed || loop_.computerBusy())
            return false;
        keep = plies - 2;
    } else if (plies == 0) {
        return false;
    }
    game.truncateMoves(keep);
    game.setScrollMoveTop(game.moveTop());
    if (game.timedGame) {
        loop_.startStopClock(false);
        if (game.moveTop() == 0)
            startClocksOfNewGame(true);
        else if (game.enginePlay || playerToMove(game))
            loop_.startPlayerClock();
        else
            loop_.startComputerClock();
    }
    // A finished game that is taken back goes on and can end again.
    game.result = GameResult::None;
    return true;
}

bool GameActions::resignNow()
{
    OfflineGame& game = loop_.game();
    if (game.finished())
        return false;
    loop_.stopComputerMove();
    // The side that resigns loses: against the computer always the human, between two players
    // the side to move.
    const bool playerResigns = game.enginePlay || playerToMove(game);
    return loop_.endGame(playerResigns ? GameResult::PlayerResigns : GameResult::Player2Resigns);
}

} // namespace corvane::offline
