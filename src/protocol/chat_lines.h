// The texts of the chat datagrams, as pure functions of their fields: what line each datagram
// writes and under which chat type, and whether a datagram carries the fields its line needs.
// What people wrote (names, titles, tells) stays on the line it is part of, its line breaks and
// control characters shown as visible stand-ins; the server's own texts keep their line breaks.
// The handlers decide where the lines go.
#pragma once

#include "protocol/datagram.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane::protocol {

struct ChatLine {
    std::string text;
    std::string type;
};

// "(" + titles + ")" when there are titles, else nothing.
std::string titlesPart(std::string_view titles);
// Every backslash followed by "n" becomes a line break.
std::string unescapeNewlines(std::string_view text);
// A channel number "0" to "399" in plain decimal is its own chat type; anything else taken from
// a datagram field is filed as server text.
std::string channelChatType(std::string_view field);

// Whether a chat datagram has every field its line is made of, and a speaker (or channel, or
// text) where the line names one; one that lacks them would make an empty row. Datagrams of
// other numbers always pass.
bool hasRequiredChatFields(const Datagram& d);

ChatLine kibitzLine(const Datagram& d, std::string_view stamp);
ChatLine channelTellLine(const Datagram& d, std::string_view stamp);
ChatLine personalTellLine(const Datagram& d, std::string_view stamp);
// None for a shout kind other than "0" to "3".
std::optional<ChatLine> shoutLine(const Datagram& d);
ChatLine notifyLine(const Datagram& d, std::string_view stamp, bool arrived);
ChatLine gameMessageLine(const Datagram& d, std::string_view stamp);
ChatLine botChannelTellLine(const Datagram& d, std::string_view stamp);
ChatLine botTellLine(const Datagram& d);
ChatLine fingerEndLine(const Datagram& d);

} // namespace corvane::protocol
