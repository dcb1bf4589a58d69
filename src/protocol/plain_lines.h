// Server text outside datagrams: style-12 board lines ("<12>"), crazyhouse holdings lines
// ("<b1>"), challenge notices, the echo of the user's own channel tell, finger blocks, the echo
// that completes the log-on ("bell set to 0.") and every other line, which is shown as server
// text. Lines come without their line end.
#pragma once

#include "protocol/parser_context.h"

#include <string_view>

namespace corvane::protocol {

void handlePlainLine(ParserContext& context, std::string_view line);

} // namespace corvane::protocol
