#include "protocol/logon_lines.h"

#include <array>

namespace corvane::protocol {

namespace {

    constexpr std::size_t kFlagCount = 153;

    // Datagrams turned on: log-on, games, moves, chat, seeks, clocks, suggestions, notify,
    // game lists, bot tells, PGN and listing removals. 34 and 132 are turned on as well and
    // ignored; 103 (listings) is asked for after log-on with "Set-2 103 1".
    constexpr std::array<int, 35> kWanted = { 0, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 28, 31, 32,
        34, 40, 42, 43, 50, 51, 56, 63, 64, 65, 69, 72, 73, 77, 82, 83, 86, 99, 104, 132, 152 };

} // namespace

std::string level2SettingsLine()
{
    std::string flags(kFlagCount, '0');
    for (int n : kWanted)
        flags[static_cast<std::size_t>(n)] = '1';
    return "level2settings=" + flags;
}

std::string logOnName(std::string_view typedName)
{
    std::string name;
    for (char c : typedName) {
        if (c != '#')
            name.push_back(c);
    }
    return name;
}

LogOnLines memberLogOnLines(std::string_view typedName, std::string_view password)
{
    return { level2SettingsLine(), logOnName(typedName), std::string(password) };
}

LogOnLines guestLogOnLines()
{
    return { level2SettingsLine(), "g", "" };
}

} // namespace corvane::protocol
