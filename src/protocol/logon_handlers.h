// Log-on: datagram 0 (who the user is) sends the settings commands and sets the log-on state;
// datagram 69 reports a refused log-on; the server's echo "bell set to 0." completes the log-on
// with the welcome texts.
#pragma once

#include "protocol/dispatcher.h"
#include "protocol/parser_context.h"

namespace corvane::protocol {

void registerLogOnHandlers(DatagramDispatcher& dispatcher, ParserContext& context);

// The line "bell set to 0." arrived: notices are shown from now on, the welcome texts enter the
// main chat log and the log-on is complete.
void completeLogOn(ParserContext& context);

} // namespace corvane::protocol
