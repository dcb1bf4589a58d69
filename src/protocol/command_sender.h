// The one way out to the server as everything that sends holds it: the parser, the tabs, the
// boards, the menus and the popups. Each command is one line; the connection adds "\n", removes
// control characters and keeps the length limit. A command that could not be sent (no
// connection, a failed write) returns false and must not be shown as sent.
#pragma once

#include <string_view>

namespace corvane::protocol {

class CommandSender {
public:
    virtual ~CommandSender() = default;
    virtual bool send(std::string_view command) = 0;
};

} // namespace corvane::protocol
