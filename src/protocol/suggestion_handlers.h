// Quick suggestions: the server proposes a command (63), shown as a popup whose Accept sends
// it back, and retracts it (99).
#pragma once

#include "protocol/dispatcher.h"
#include "protocol/parser_context.h"

namespace corvane::protocol {

void registerSuggestionHandlers(DatagramDispatcher& dispatcher, ParserContext& context);

} // namespace corvane::protocol
