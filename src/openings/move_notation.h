// The texts of an explorer move in standard algebraic notation (SAN: e4, Nbd2, exd5, O-O, e8=Q+),
// both ways, through the rules core. A text is read only into a legal move of the position, so a
// text can never put a piece outside the board or make an illegal move.
#pragma once

#include "openings/explorer_position.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::openings {

// SAN of the legal move of `position` that `move` names, with "+" or "#" when it checks or mates;
// empty when it names none.
std::string sanText(const ExplorerPosition& position, const rules::Move& move);

// The legal move that a token of a PGN movetext names, or none (rules/san_reader.h says what is
// read).
std::optional<rules::Move> resolveMoveToken(
    const ExplorerPosition& position, std::string_view token);

} // namespace corvane::openings
