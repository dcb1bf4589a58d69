// Seeks: a seek posted (50) goes into the seek store with its derived texts, a seek withdrawn
// (51) leaves it; the store tells the seek graph to redraw.
#pragma once

#include "protocol/dispatcher.h"
#include "protocol/parser_context.h"
#include "session/seek.h"

namespace corvane::protocol {

// The seek record of datagram 50, with its derived texts (rated, range, colour, formula, manual).
session::SeekAnnouncement seekFromDatagram(const Datagram& d);

void registerSeekHandlers(DatagramDispatcher& dispatcher, ParserContext& context);

} // namespace corvane::protocol
