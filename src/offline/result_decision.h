// Whether the offline game is over after a ply, by the rules of its variant as the rules core
// decides them (the offline atomic without check), and with which result.
// The mover is the side that made the last ply; the other side is now to move.
//   Atomic: a side whose king exploded loses; a side with no legal move draws.
//   Three Checks: the third check wins; mate and stalemate as in chess.
//   Loser's: a side left with its king alone, or without a legal move, wins.
//   Giveaway: a side with no pieces, or without a legal move, wins.
//   Crazyhouse: mate and stalemate, no material draw. Chess, Chess960: as usual.
// Every variant ends in a draw by threefold repetition or fifty moves.
#pragma once

#include "offline/game_result.h"

namespace corvane::offline {

class OfflineGame;

// The result when the shown position ends the game, else GameResult::None. `opponentMoved` is
// true when the computer (or Player2) made the last ply.
GameResult decideResult(const OfflineGame& game, bool opponentMoved);

// Writes a finished game's result. Returns true when the game was open before.
bool finishGame(OfflineGame& game, GameResult result);

// The result naming the winner: the human (PlayerWins) or the opponent.
GameResult winResult(bool playerWins, bool enginePlay);

} // namespace corvane::offline
