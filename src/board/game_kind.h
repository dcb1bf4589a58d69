// What kind of game a server board shows, as its geometry, arrows and input ask: crazyhouse (the
// holdings column), the variants whose moves the scroll-back board can replay, the user's
// relation to the game and the board's orientation, read from the record's typed fields.
#pragma once

#include "session/game_state.h"

namespace corvane::board {

// The category is compared exactly: only "Crazyhouse" has a holdings column.
bool isCrazyhouse(const session::GameState& game);
// Normal chess, loser's, three-check and giveaway from their standard start.
bool isScrollBackVariant(const session::GameState& game);
// The user watches a played or an examined game.
bool isObservedGame(const session::GameState& game);
// No live relation (the game is over or was never joined).
bool isSposition(const session::GameState& game);
// The four arrows step through this game: on the server while the user examines it, on the
// local scroll-back board while a scroll-back game is observed or over.
bool arrowsStepGame(const session::GameState& game);
// The server asks for Black at the bottom; the record's position stays the right way up.
bool isFlipped(const session::GameState& game);

} // namespace corvane::board
