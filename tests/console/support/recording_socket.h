// A server socket that records every write, for tests that check the exact lines sent.
#pragma once

#include "platform/server_socket.h"

#include <string>
#include <vector>

namespace corvane::console::test {

class RecordingSocket : public platform::ServerSocket {
public:
    bool isValid() const override { return true; }
    bool write(std::string_view bytes) override
    {
        writes.emplace_back(bytes);
        return true;
    }

    std::vector<std::string> writes;
};

} // namespace corvane::console::test
