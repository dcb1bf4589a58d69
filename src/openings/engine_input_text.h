// What the bridge lets into the engine's command file from a game: a board move of normal chess,
// written there in coordinate text ("e2e4", "e7e8=Q"), and a FEN whose castling letters and
// en-passant square are valid. A text with a control character is never written, so no game text
// can end a command line early or add one of its own.
#pragma once

#include "rules/move.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::openings {

// The command line of a move; none for a drop, a castle named without its king's squares, a
// square off the board or a promotion to anything but a knight, bishop, rook or queen.
std::optional<std::string> engineMoveText(const rules::Move& move);

bool isEngineFen(std::string_view fen);

bool hasControlCharacter(std::string_view text);

} // namespace corvane::openings
