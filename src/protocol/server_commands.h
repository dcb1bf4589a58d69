// Builders for the commands the program sends by itself, so values are passed and lines are
// assembled in one place. Each result is a line without "\n"; the sender adds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::protocol {

// "multi " + command: the prefix that buttons, menus and the parser put before their commands.
std::string multi(std::string_view command);

// What the server asked to have sent back (a suggestion's or a tournament's command): one line,
// every control character, line breaks included, removed.
std::string commandFromServer(std::string_view text);

// "logpgn NAME -1": the PGN of the user's last game.
std::string logPgnCommand(std::string_view whoAmI);

struct InterfaceInfo {
    bool sendILoggedOn = false;
};

// The lines sent when the server says who the user is (datagram 0), in order.
std::vector<std::string> logOnSettingsCommands(const InterfaceInfo& info);

std::string acceptChallenge(std::string_view challenger);
std::string declineChallenge(std::string_view challenger);

} // namespace corvane::protocol
