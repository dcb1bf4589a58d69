// The tournament Actions menu of the Channels tab, shown for the channel of the tournament the
// user joined: a tell to the tournament bot to leave, and the bot's grid, standings and games
// pages. The leave item needs a known bot; a page needs an http or https link with a host.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {
struct TournamentBotInfo;
}

namespace corvane::console {

struct TournamentAction {
    std::string title;
    // Exactly one of these is set: a line to send, or a web page to open.
    std::string command;
    std::string link;
};

// The items in menu order, without the closing "Cancel".
std::vector<TournamentAction> tournamentActions(const session::TournamentBotInfo& info);

// The Actions button shows exactly when the chosen channel is the tournament bot's channel.
bool showsTournamentActions(std::string_view chosenChannel, const session::TournamentBotInfo* info);

// An absolute http or https address with a host and no blanks or control characters.
bool isWebLink(std::string_view link);

} // namespace corvane::console
