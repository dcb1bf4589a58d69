// What the explorer's board says beyond its squares and arrows: the name of the opening strip
// ("Opening Name: not named", after a loaded game's result in words: "game result White won,
// Opening Name: not named") and the last move as it is
// spoken after each step, in the explorer's words ("12.. Bxa6+" becomes "12... Bishop takes hey
// 6 check").
#pragma once

#include "openings/explorer_game_state.h"

#include <string>
#include <string_view>

namespace corvane::openings {

std::string openingElementName(const ExplorerGameState& game);

// The move label of the control bar ("12.. Bxa6+", "3 O-O") as a screen reader speaks it.
std::string spokenMove(std::string_view label);

} // namespace corvane::openings
