/*
 * Bounds a command to one line before it reaches the socket; without a newline find gives npos, so
 * min picks 999.
 */
#include "console/send_line.h"

#include "platform/server_socket.h"

#include <algorithm>
#include <string>

namespace corvane::console {

void sendLine(platform::ServerSocket& socket, std::string_view text)
{
    constexpr std::size_t longestLine = 999;
    const auto newline = text.find('\n');
    auto line = std::string(text.substr(0, std::min(newline, longestLine)));
    line += '\n';
    socket.write(line);
}

} // namespace corvane::console
