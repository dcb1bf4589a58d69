// What the screens ask of the open server games: whether the user is playing (a played game whose
// clock runs), which game the Board tab's Next and Previous show, which game the
// small boards show, and whether the shown game may be analysed by the engine. Plain functions
// over the records and the registry's list, in the registry's order.
#pragma once

#include "session/game_state.h"
#include "session/open_games_registry.h"

#include <memory>

namespace corvane::session {

// The user plays this game ("1" to move, "-1" the opponent to move).
bool isPlayedGame(const GameState& game);

// The user plays the shown game, or with `anyGame` any open game, with its clock running. No
// shown game counts as not playing. Whether the connection still stands is the caller's test.
bool playsWithClockRunning(const GameState* shown, const OpenGames& games, bool anyGame);

// The game after (forward) or before the shown one, wrapping at the ends; null when the shown
// game is not open or nothing is. With one open game both directions give that game.
std::shared_ptr<GameState> cycledGame(const OpenGames& games, const GameState& shown, bool forward);

// What the small observation boards show: the shown game, or while the user plays it, the
// game the user last started to observe (so that a game watched during one's own shows).
std::shared_ptr<GameState> smallBoardGame(
    const std::shared_ptr<GameState>& current, const OpenGames& games);

// The engine may analyse the shown game: observed, examined or ended normal chess, while the
// user plays no open game.
bool offersAnalysis(const GameState* shown, const OpenGames& games);

} // namespace corvane::session
