/*
 * Builds the channel and tournament-bot commands by joining words, without checking them, so
 * arguments must arrive checked. The leave command wraps the menu title, which keeps the two in
 * step.
 */
#include "protocol/channel_commands.h"

#include "protocol/server_commands.h"

namespace corvane::protocol {

std::vector<std::string> joinChannelCommands(std::string_view channel)
{
    const std::string c(channel);
    // The list is in sending order: join first, then ask for the last lines.
    return { multi("+channel " + c), multi("last " + c) };
}

std::string shoutsOnCommand()
{
    return multi("set shout 1");
}

std::string leaveTournamentTitle(std::string_view bot)
{
    return "tell " + std::string(bot) + " leave";
}

std::string leaveTournamentCommand(std::string_view bot)
{
    return multi(leaveTournamentTitle(bot));
}

} // namespace corvane::protocol
