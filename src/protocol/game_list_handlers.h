// Game lists (history, library, search, stored): the header (72) starts a list and each row
// (73) joins it, in the Board tab's game-list overlay when it is open, else in the chat logs
// with the list's chat types.
#pragma once

#include "protocol/dispatcher.h"
#include "protocol/parser_context.h"

namespace corvane::protocol {

void registerGameListHandlers(DatagramDispatcher& dispatcher, ParserContext& context);

} // namespace corvane::protocol
