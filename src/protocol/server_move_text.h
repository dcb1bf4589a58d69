// The server's move texts, read where the server's text is read: the coordinate moves of the
// move datagrams ("e2e4", "e7e8=N", "P@e4") and the verbose last move of a style-12 line
// ("P/e2-e4", "P/e7-e8=Q", "N/@@-f3", "o-o", "o-o-o", "none").
#pragma once

#include "rules/move.h"
#include "session/game_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::protocol {

// The part of a coordinate move that a move list keeps: its first four characters, with a
// promotion suffix ("=N") when one follows. Empty for texts shorter than four characters.
std::string keptMoveText(std::string_view move);

// The squares a coordinate move names, in normal orientation: from is kNoSquare for a drop
// ("P@e4"). None for a text shorter than four characters; a file or rank that is no square's
// counts as the first (a, 8), as the server's move datagrams have always been read.
struct MoveSquares {
    int32_t from;
    int32_t to;
};
std::optional<MoveSquares> moveSquares(std::string_view move);

// A move datagram's move: its squares become the record's last-move squares and its kept text
// joins the move list; a text shorter than four characters changes nothing.
void recordMove(session::GameState& game, std::string_view move);

// The move a style-12 line's verbose field names; `whiteMoved` tells whose castle "o-o" is.
// None for "none" and for any text of another shape. A castle names the king's standard squares
// (the line does not say where a Chess960 king stood).
std::optional<rules::Move> verboseMove(std::string_view text, bool whiteMoved);

} // namespace corvane::protocol
