// Chat datagrams: kibitzes and whispers (26), channel tells (28), personal tells (31), shouts
// (32), notify arrivals and departures (64, 65), game messages (77), bot tells (82, 83) and the
// end of a finger block (152). Each writes its line into the main chat log, the Board tab's game
// chat log, or both.
#pragma once

#include "protocol/dispatcher.h"
#include "protocol/parser_context.h"

namespace corvane::protocol {

void registerChatHandlers(DatagramDispatcher& dispatcher, ParserContext& context);

} // namespace corvane::protocol
