/*
 * Builds the command lines sent for logging on, saving a game and answering challenges, and
 * filters command text that came from the server. The functions keep no state and only return
 * strings.
 */
#include "protocol/server_commands.h"

namespace corvane::protocol {

std::string multi(std::string_view command)
{
    std::string line = "multi ";
    line += command;
    return line;
}

std::string commandFromServer(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        // In a signed char, UTF-8 bytes from 0x80 up would be negative and fail the test below.
        // Line breaks are removed, so "a\nb" becomes "ab" on one line.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f)
            line.push_back(c);
    }
    return line;
}

std::string logPgnCommand(std::string_view whoAmI)
{
    std::string line = "logpgn ";
    line += whoAmI;
    line += " -1";
    return line;
}

std::vector<std::string> logOnSettingsCommands(const InterfaceInfo& info)
{
    std::vector<std::string> lines = {
        "multi set-quietly prompt 0",
        "multi set style 12",
        "multi set bell 0",
        "multi Set-2 103 1",
        "multi set-quietly interface Corvane Chess 1.0v on Mac Catalyst",
    };
    // This line is optional and goes last, after the fixed settings.
    if (info.sendILoggedOn)
        lines.push_back("iloggedonipad");
    return lines;
}

std::string acceptChallenge(std::string_view challenger)
{
    return multi("accept " + std::string(challenger));
}

std::string declineChallenge(std::string_view challenger)
{
    return multi("decline " + std::string(challenger));
}

} // namespace corvane::protocol
