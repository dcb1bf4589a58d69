// The variant of a server game as the boards ask about it. The server numbers its variants (its
// wild numbers, read at the protocol edge); the record keeps what follows from the number: the
// rules core's variant when the game is one of the core's seven from their own start, and
// whether the men move as in chess, so that the board can check a move before sending it.
#pragma once

#include "chess/variant.h"

#include <optional>

namespace corvane::session {

struct ServerVariant {
    // None for the server's other wilds (shuffles, odds, two kings, bughouse, shatranj, ...).
    std::optional<chess::Variant> core;
    // False where the board cannot tell a pseudo-legal move: two kings, crazyhouse, bughouse and
    // every wild from shatranj on, and a game whose variant is not known yet.
    bool movesCheckable = false;

    bool is(chess::Variant variant) const { return core == variant; }
    bool operator==(const ServerVariant&) const = default;
};

} // namespace corvane::session
