// A sender for tests that records each line it sends, or refuses them all as a sender without a
// connection does, into a journal that the host callbacks of a test may also write to, so that
// lines and host calls show in the order they happened.
#pragma once

#include "protocol/command_sender.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane::seeks::testing {

struct Journal : protocol::CommandSender {
    std::vector<std::string> entries;
    bool connected = true;
    bool send(std::string_view command) override
    {
        if (!connected)
            return false;
        entries.push_back("send " + std::string(command));
        return true;
    }
};

} // namespace corvane::seeks::testing
