// Game datagrams: games start (15, 18, 40), end (16, 17, 19), take moves back (22, 23), move
// (24), arrive as a whole move list (25), reject the user's move (42), begin or end examining
// (43) and report their clocks (56). They keep the open games' records in step and ask once for
// the PGN of each ended game the user played.
#pragma once

#include "protocol/dispatcher.h"
#include "protocol/parser_context.h"

namespace corvane::protocol {

void registerGameHandlers(DatagramDispatcher& dispatcher, ParserContext& context);

} // namespace corvane::protocol
