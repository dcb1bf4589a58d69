// A server socket that keeps every line written to it, for tests that check the exact lines a
// screen sends. It can be made to fail its writes like a broken connection.
#pragma once

#include "platform/server_socket.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::console::testing {

class RecordingSocket : public platform::ServerSocket {
public:
    bool isValid() const override { return true; }
    bool write(std::string_view bytes) override
    {
        if (failWrites)
            return false;
        lines.emplace_back(bytes);
        return true;
    }

    std::vector<std::string> lines;
    bool failWrites = false;
};

} // namespace corvane::console::testing
