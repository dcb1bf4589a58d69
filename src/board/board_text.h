// The texts a server board shows, built from the game record: the game line, the material line
// and the players' lines beside or under the board and on the small boards.
#pragma once

#include "session/game_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corvane::board {

// A side's material as the lines show it ("39"), and bracketed ("[39]"); empty before the first
// board line.
std::string materialText(std::optional<int32_t> material);
std::string bracketedMaterial(std::optional<int32_t> material);

// "#" + game number without its spaces, time, increment, rated flag ("r" or "u") and category;
// a blank for the time and increment before the first board line.
std::string gameLine(const session::GameState& game);
// Both strengths joined by " - " and one space, then " " and the last move once there is one.
std::string materialLine(const session::GameState& game);
// Name, "(title)" when there is one, then the rating after a space.
std::string besidePlayerLine(
    const std::string& name, const std::string& title, const std::string& rating);
// As beside the board, with the bracketed strength between the name and the rating.
std::string underPlayerLine(const std::string& name, const std::string& title,
    const std::string& bracketedStrength, const std::string& rating);

// The first line of a small board: the category, time, increment and rated flag, the
// strengths joined by " - ", then the result.
std::string smallBoardInfoLine(const session::GameState& game);
// Clock, name and title, and the rating.
std::string smallBoardPlayerLine(const std::string& clock, const std::string& name,
    const std::string& title, const std::string& rating);

} // namespace corvane::board
