// Which open games the user plays, and whether the shown game may be analysed by the engine: plain
// questions over the records and the registry's list that the Board tab and the engine bridge
// both ask.
#pragma once

#include "session/game_state.h"
#include "session/open_games_registry.h"

namespace corvane::session {

// The user plays this game ("1" to move, "-1" the opponent to move).
bool isPlayedGame(const GameState& game);

// The engine may analyse the shown game: observed, examined or ended normal chess, while the
// user plays no open game.
bool offersAnalysis(const GameState* shown, const OpenGames& games);

} // namespace corvane::session
