// A line typed on a command line, as it goes to the server: the send prefix and a blank in front
// (none in "Command" mode and none for a line that begins with "/"), typographic quotes
// straightened, and the line end added. Lines that step through an examined game are not echoed.
// A line is echoed into the chat log exactly as it went out, and only when it went out.
#pragma once

#include "protocol/command_sender.h"
#include "session/chat_log.h"

#include <string>
#include <string_view>

namespace corvane::console {

// `prefix` is the shown send prefix; the localized "Command" means none.
std::string composeTypedLine(std::string_view text, std::string_view prefix);

// “ „ ” become a straight double quote and ’ an apostrophe; ‘ stays.
std::string straightenQuotes(std::string_view text);

// While examining, an empty line steps forward and is not echoed.
bool echoesTypedLine(std::string_view sentLine, bool examining);

// Sends `line`; when it went out, adds it to `log` under `echoType` as the bytes sent. Answers
// whether it went out.
bool sendEchoed(protocol::CommandSender& sender, session::ChatLog& log, std::string_view line,
    std::string_view echoType);

// Composes a typed line with the prefix, sends it and echoes it as "typed_text" unless it only
// steps through an examined game.
bool sendTypedLine(protocol::CommandSender& sender, session::ChatLog& log, std::string_view text,
    std::string_view prefix, bool examining);

} // namespace corvane::console
