// One command line to the server: "\n" is added when the text has none, only the part up to the
// first newline goes, at most 999 bytes before it, in one socket write. A failed write is
// dropped; the connection reports a broken socket by itself.
#pragma once

#include <string_view>

namespace corvane::platform {
class ServerSocket;
}

namespace corvane::console {

void sendLine(platform::ServerSocket& socket, std::string_view text);

} // namespace corvane::console
