// A command sender that keeps every line it is given, and can be told to fail as a broken
// connection does.
#pragma once

#include "protocol/command_sender.h"

#include <string>
#include <vector>

namespace corvane::board::testing {

class RecordingSender : public protocol::CommandSender {
public:
    std::vector<std::string> lines;
    bool fails = false;

    bool send(std::string_view command) override
    {
        if (fails)
            return false;
        lines.emplace_back(command);
        return true;
    }
};

} // namespace corvane::board::testing
