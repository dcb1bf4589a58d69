// The texts a server board shows and speaks, built from the game record: the game line, the
// material line, the players' lines beside or under the board and on the small boards, the names
// of squares and pieces that the screen reader reads, the arrows' actions and the spoken
// selection. Piece names and spoken words go through the localized lookup.
#pragma once

#include "session/game_state.h"

#include <cstdint>
#include <string>

namespace corvane::board {

// "#" + game number without its spaces, time, increment, rated flag and category.
std::string gameLine(const session::GameState& game);
// Both strengths joined by " - " and one space, then " " and the last move once there is one.
std::string materialLine(const session::GameState& game);
// Name, "(title)" when there is one, then the rating after a space.
std::string besidePlayerLine(
    const std::string& name, const std::string& title, const std::string& rating);
// As beside the board, with the bracketed strength between the name and the rating.
std::string underPlayerLine(const std::string& name, const std::string& title,
    const std::string& bracketedStrength, const std::string& rating);

// The first line of a small board: the category only on pad, the strengths joined by " - " on
// pad and "-" on phone, then the result.
std::string smallBoardInfoLine(const session::GameState& game, bool pad);
// Clock, name and title, and the rating when asked for.
std::string smallBoardPlayerLine(const std::string& clock, const std::string& name,
    const std::string& title, const std::string& rating, bool withRating);

// The real square shown at a display square ("e2"); empty outside 0..63.
std::string displaySquareName(int displaySquare, bool flipped);
// "White Pawn" to "Black King" for codes 1 to 12; empty for any other code.
std::string pieceName(int32_t code);
// What the screen reader says for a square: its name and the piece or " empty", and that the
// square is the selected from-square.
std::string squareDescription(int displaySquare, int32_t code, bool flipped, bool selected);
// "Backward All", "Backward One", "Forward One", "Forward All" for arrows 1 to 4.
std::string arrowAction(int arrow);
// "selected e2" when a square is picked up, "de-selected e2" when it is put back; holdings
// squares are named by their piece. Empty when nothing was picked up or put back.
std::string selectionAnnouncement(int previous, int next, bool flipped);

} // namespace corvane::board
