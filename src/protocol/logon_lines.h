// The three lines that open a session: "level2settings=" with one flag per datagram number the
// parser wants, the name, the password. A guest logs on as "g" with an empty password. The
// password goes out in the sender's secret mode.
#pragma once

#include <string>
#include <string_view>

namespace corvane::protocol {

// "level2settings=" + 153 flag characters.
std::string level2SettingsLine();

// The name as typed with every "#" removed ("#" only chooses the secondary host).
std::string logOnName(std::string_view typedName);

struct LogOnLines {
    std::string settings;
    std::string name;
    std::string password;
};

LogOnLines memberLogOnLines(std::string_view typedName, std::string_view password);
LogOnLines guestLogOnLines();

} // namespace corvane::protocol
