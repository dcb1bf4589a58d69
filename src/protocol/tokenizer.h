// Cuts one frame ("\x19(" number fields "\x19)") into a Datagram. Fields are plain words, or
// quoted by "\x19{" ... "\x19}", "\x19(" ... "\x19)", "{" ... "}" or "(" ... ")", which may hold
// spaces and newlines. Pure and total: every input gives a datagram or a named rejection.
#pragma once

#include "protocol/datagram.h"

#include <string_view>

namespace corvane::protocol {

enum class TokenStatus {
    Ok,
    // Too short, or not "\x19(" followed by a digit: not a datagram at all.
    NotADatagram,
    // A quoted or grouped field without its closer; shown raw as server text.
    Malformed,
    // A "\x19(" field without a closing marker; dropped without a trace.
    Dropped,
};

// Fills `out` (its field list is reused to spare allocations) and tells what happened; `out` is
// meaningful only for Ok. The fields view `frame`.
TokenStatus tokenizeDatagram(std::string_view frame, Datagram& out);

// What ends the field left open at the end of a datagram's content (the frame without its
// markers), such as "\x19}" for a quoted field; empty when every field is closed.
std::string_view closerOfOpenField(std::string_view content);

} // namespace corvane::protocol
