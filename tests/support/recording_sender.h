// A sender that records every command as the exact bytes that would go out ("\n" included), or
// refuses all of them while `connected` is false, for tests that check the lines sent.
#pragma once

#include "protocol/command_sender.h"
#include "protocol/send_line.h"

#include <string>
#include <vector>

namespace corvane::testing {

class RecordingSender : public protocol::CommandSender {
public:
    bool send(std::string_view command) override
    {
        ++attempts;
        if (!connected)
            return false;
        writes.push_back(protocol::prepareLine(command));
        return true;
    }

    bool connected = true;
    int attempts = 0;
    std::vector<std::string> writes;
};

} // namespace corvane::testing
