// The open server games as the Board tab sees them: whether the user is playing (a game of
// relation "1" or "-1" whose clock runs), which game Next and Previous show, which game the small
// boards show, and whether the shown game may be analysed by the engine. Plain functions over the
// records and the registry's list, in the registry's order.
#pragma once

#include "session/game_state.h"
#include "session/open_games_registry.h"
#include "session/played_games.h"

#include <memory>

namespace corvane::board {

using session::isPlayedGame;
using session::offersAnalysis;

// The user plays the shown game, or with `anyGame` any open game, with its clock running. No
// shown game counts as not playing. Whether the connection still stands is the caller's test.
bool playsWithClockRunning(
    const session::GameState* shown, const session::OpenGames& games, bool anyGame);

// The game after (forward) or before the shown one, wrapping at the ends; null when the shown
// game is not open or nothing is. With one open game both directions give that game.
std::shared_ptr<session::GameState> cycledGame(
    const session::OpenGames& games, const session::GameState& shown, bool forward);

// What the small observation boards show: the current game, or while the user plays it, the
// game the user last started to observe (so that a game watched during one's own shows).
std::shared_ptr<session::GameState> smallBoardGame(
    const std::shared_ptr<session::GameState>& current, const session::OpenGames& games);

} // namespace corvane::board
