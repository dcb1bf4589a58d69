// A server socket whose connection is broken: it still counts as open, but every write fails,
// for tests of what a screen does when a line cannot be sent.
#pragma once

#include "platform/server_socket.h"

namespace corvane::console::test {

class BrokenSocket : public platform::ServerSocket {
public:
    bool isValid() const override { return true; }
    bool write(std::string_view) override
    {
        ++attempts;
        return false;
    }

    int attempts = 0;
};

} // namespace corvane::console::test
