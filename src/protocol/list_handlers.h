// Datagrams that fill lists shown elsewhere: seeks posted and withdrawn (50, 51), quick
// suggestions and their retraction (63, 99), game lists (72 header, 73 rows) and tournament and
// event listings (103, 104).
#pragma once

#include "protocol/dispatcher.h"
#include "protocol/parser_context.h"
#include "seeks/seek_graph_info_class.h"

namespace corvane::protocol {

// The seek record of datagram 50, with its derived texts (rated, range, colour, formula, manual).
seeks::SeekAnnouncement seekFromDatagram(const Datagram& d);

void registerListHandlers(DatagramDispatcher& dispatcher, ParserContext& context);

} // namespace corvane::protocol
