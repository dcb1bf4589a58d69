// Offline games set up from a FEN placement for the tests.
#pragma once

#include "offline/offline_game.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::offline::testing {

// A game of `variant` for a human of the given colour, starting from `placement` (White to move).
OfflineGame gameFrom(const char* placement, Variant variant, bool playerWhite = true);

// Appends the legal move that a coordinate text of real squares names ("e2e4", "N@f3", "o-o");
// false, with nothing changed, when it names none.
bool appendText(OfflineGame& game, std::string_view text);

// Appends plies given in real square names; stops at the first
// refused one and returns how many were accepted.
int playReal(OfflineGame& game, const std::vector<std::string>& plies);

// The display index of a real square name for the game's orientation.
int32_t displaySquare(const OfflineGame& game, const char* name);

// The legal moves as texts in real square names, in list order.
std::vector<std::string> legalTexts(const OfflineGame& game);

} // namespace corvane::offline::testing
