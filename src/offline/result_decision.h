// Whether the offline game is over after a ply, by the rules of its variant as the rules core
// decides them (the offline atomic without check), with the result
// text ("Player Wins", "Quorix Wins", "Player2 Wins", "Stalemate", "Draw/Rep", "Draw/50",
// "Draw/Material") and the result code ("0" White won, "1" Black won, "2" drawn).
// The mover is the side that made the last ply; the other side is now to move.
//   Atomic: a side whose king exploded loses; a side with no legal move draws.
//   Three Checks: the third check wins; mate and stalemate as in chess.
//   Loser's: a side left with its king alone, or without a legal move, wins.
//   Giveaway: a side with no pieces, or without a legal move, wins.
//   Crazyhouse: mate and stalemate, no material draw. Chess, Chess960: as usual.
// Every variant ends in a draw by threefold repetition or fifty moves.
#pragma once

#include <string>
#include <string_view>

namespace corvane::offline {

class OfflineGame;

// The result text when the shown position ends the game, else empty. `opponentMoved` is true
// when the computer (or Player2) made the last ply.
std::string decideResult(const OfflineGame& game, bool opponentMoved);

// The result code a result text gives for the game's human colour ("2" for draws).
std::string resultCodeFor(std::string_view resultText, bool playerWhite);

// Writes a finished game's result text and code. Returns true when the game was open before.
bool finishGame(OfflineGame& game, std::string_view resultText);

// The text naming the winner: the human ("Player Wins") or the opponent.
std::string winText(bool playerWins, bool enginePlay);

} // namespace corvane::offline
