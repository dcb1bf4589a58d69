// The Play Bots list: the server's training programs, computer opponents and endgame trainers,
// one row each with the fixed command that starts a game against it. Members get match commands
// with time controls, guests a shorter list of "play" commands; header rows have no command.
#pragma once

#include <string>
#include <vector>

namespace corvane::seeks {

struct BotRow {
    std::string text;
    // Empty for a header row.
    std::string command;
};

std::vector<BotRow> botRows(bool guest);

} // namespace corvane::seeks
