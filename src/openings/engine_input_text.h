// What the bridge lets into the engine's command file from a game: a move in the coordinate text
// of normal chess ("e2e4", "e7e8=Q") and a FEN whose castling letters and en-passant square are
// valid. A text with a control character is never written, so no game text can end a command
// line early or add one of its own.
#pragma once

#include <string_view>

namespace corvane::openings {

bool isEngineMoveText(std::string_view move);

bool isEngineFen(std::string_view fen);

bool hasControlCharacter(std::string_view text);

} // namespace corvane::openings
