// What a click on a row of the game-list overlay does. A game row examines its game and the
// overlay closes; the "View …" row asks for the last other player's list in place of this one
// (the overlay stays, showing "Trying …" until the server answers); headers and progress rows
// (command "none") and rows beyond the list do nothing.
#pragma once

#include "session/game_list.h"

#include <string>

namespace corvane::board {

struct GameListChoice {
    enum class Kind { Nothing, AskForList, Examine };
    Kind kind = Kind::Nothing;
    // The line to send.
    std::string line;
    // For AskForList: the one row the list shows while waiting.
    std::string tryingRow;
};

GameListChoice chooseGameListRow(const session::GameList& list, int row);

} // namespace corvane::board
