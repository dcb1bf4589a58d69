// The commands of channel choice and the tournament bot's menu: joining a channel (and asking
// for its last lines), turning shouts on, and telling the bot to leave. The channel is a shout
// or a checked channel number; the bot a plain word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::protocol {

// "multi +channel C", "multi last C".
std::vector<std::string> joinChannelCommands(std::string_view channel);
// "multi set shout 1".
std::string shoutsOnCommand();
// "tell BOT leave", the menu's title, and the command "multi tell BOT leave".
std::string leaveTournamentTitle(std::string_view bot);
std::string leaveTournamentCommand(std::string_view bot);

} // namespace corvane::protocol
