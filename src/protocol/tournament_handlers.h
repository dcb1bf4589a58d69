// Tournament and event listings: a listing (103) goes into the tournament list when it is a
// joinable tournament and into the event list in any case; a removal (104) leaves both.
#pragma once

#include "protocol/dispatcher.h"
#include "protocol/parser_context.h"

namespace corvane::protocol {

void registerTournamentHandlers(DatagramDispatcher& dispatcher, ParserContext& context);

} // namespace corvane::protocol
