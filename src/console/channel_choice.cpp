/*
 * Turns what the user typed or tapped in the chooser into a channel text, and that text into the
 * commands, send prefix and split set that follow from it. chooseChannel tests nothing itself and
 * builds its strings from whatever it is given, so values have to be checked before they reach it.
 */
#include "console/channel_choice.h"

#include "protocol/channel_commands.h"
#include "session/chat_type.h"
#include "settings/shared_settings.h"

#include <algorithm>
#include <cctype>

namespace corvane::console {

namespace {
    constexpr int highestChannel = 399;
}

std::optional<std::string> goBoxChannel(std::string_view typed)
{
    // Zero would fail the range test below, so it is let through by its exact text.
    if (typed == "0")
        return std::string(typed);
    const int number = session::chatTypeNumber(typed);
    if (number < 1 || number > highestChannel)
        return std::nullopt;
    // Writing the number out again gives one spelling per channel: "007" becomes "7".
    return std::to_string(number);
}

void addCustomChannel(settings::SharedSettings& settings, const std::string& channel)
{
    // Row i of one list belongs to row i of the other, so both grow together; adding to one alone
    // would pair later rows wrongly.
    auto channels = settings.channels();
    auto commands = settings.commands();
    channels.push_back(channel);
    commands.push_back(channel);
    settings.setChannels(std::move(channels));
    settings.setCommands(std::move(commands));
}

std::optional<std::string> channelForRow(const settings::SharedSettings& settings, std::size_t row)
{
    // Rows 0 and 1 tell the user what to do; they carry no value.
    if (row < 2 || row >= settings.commands().size() || settings.commands()[row].empty())
        return std::nullopt;
    return settings.commands()[row];
}

bool isChoosableChannel(std::string_view channel)
{
    if (channel == session::chat_type::shout || channel == "0")
        return true;
    // "07" is refused so that a channel has one spelling, and "1000" by its length.
    if (channel.empty() || channel.size() > 3 || channel.front() == '0')
        return false;
    // The number alone would not do, since "12a" starts with a valid one.
    const bool digits = std::all_of(channel.begin(), channel.end(),
        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    return digits && session::chatTypeNumber(channel) <= highestChannel;
}

ChannelChoice chooseChannel(std::string_view channel, bool joinedThisSession)
{
    ChannelChoice choice;
    const std::string c(channel);
    if (channel == session::chat_type::shout) {
        if (!joinedThisSession)
            choice.commands.push_back(protocol::shoutsOnCommand());
        choice.prefix = c;
    } else {
        if (!joinedThisSession)
            choice.commands = protocol::joinChannelCommands(c);
        choice.prefix = "tell " + c;
    }
    // Single blanks matter, because setSplit_Channels cuts at each one. Channel "250" gives the
    // prefix "tell 250" and a set of three entries.
    choice.splitSet = c + " " + std::string(session::chat_type::notify) + " "
        + std::string(session::chat_type::tell);
    return choice;
}

} // namespace corvane::console
