// The server's move texts, read where the server's text is read: the coordinate moves of the
// move datagrams ("e2e4", "e7e8=N", "P@e4").
#pragma once

#include "rules/move.h"
#include "session/game_state.h"

#include <optional>
#include <string_view>

namespace corvane::protocol {

// The move of a move datagram's coordinate text ("e2e4", "e7e8=N", "P@e4"), read once here:
// its squares (a file or rank that is no square's counts as the first, a and 8, as the server's
// move datagrams have always been read), the promotion piece written "=N" ("=B", "=R", "=Q", and
// "=K" in giveaway; any other letter, or one without "=", names none) and a drop's man (its from
// is kNoSquare). None for a text shorter than four characters.
std::optional<rules::Move> datagramMove(std::string_view move);

// A move datagram's move: it becomes the record's last move and joins the move list; a text
// shorter than four characters changes nothing.
void recordMove(session::GameState& game, std::string_view move);

} // namespace corvane::protocol
