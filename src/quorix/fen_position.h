// Builds a position as the offline game would hand it over (display order, the engine playing
// the side to move) from a FEN text, so that the engine's tests and benchmark can hand it any
// position; every user of the program reaches the engine through the rules core and
// rules_adapter.h instead. Accepts KQkq and file letters for castling (outside Chess960 only
// for the king on the e-file and a corner rook), a crazyhouse hand
// in brackets after the placement, "~" after a crazyhouse piece that was a pawn, and three-check
// counters as checks still to give ("1+2") after the en-passant field or as checks given
// ("+2+1") at the end; the fields are read by the rules core's rule (position_fen.h), so a
// word after the move counters that counts no checks is not read.
#pragma once

#include "quorix/position.h"

#include <optional>
#include <string_view>

namespace corvane::quorix {

// The position with the engine as the side to move; nothing for a text that is not a position
// of eight rows of eight squares, has a pawn on the first or last row, names a side other than
// "w" or "b", or counts checks outside 0 to 3.
std::optional<GamePosition> parseFen(std::string_view fen, Variant variant = Variant::chess);

// Sets the position up from a FEN text, as the engine would from the game; false (the position
// unchanged) for a text parseFen refuses.
bool loadFenPosition(Position& pos, std::string_view fen, Variant variant = Variant::chess);

} // namespace corvane::quorix
