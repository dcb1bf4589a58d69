// What the chat screens remember while the program runs, never saved: each prompt's send prefix
// (the one in force, "tell bob", and the one it shows, "bob"), which chat each console is focused
// on, and the channel the Channels tab's list is on. The shell keeps one for the program's life;
// a new log-on starts the prefixes afresh.
#pragma once

#include <string>

namespace corvane::console {

struct SendPrefixMemory {
    std::string inForce;
    std::string shown;
};

struct ChatScreensMemory {
    // Both prompts on "Command", no console focused, no channel on the list.
    ChatScreensMemory();

    // A prefix chosen under one log-on ("tell bob") is no choice of the next user's: "Command"
    // again, except the Channels tab's in channel-list mode, which follows its channel.
    void startLogOn(bool channelList);

    SendPrefixMemory mainPrefix;
    SendPrefixMemory splitPrefix;
    std::string mainChatSelector;
    std::string topChatSelector;
    std::string bottomChatSelector;
    std::string channelOnChannelsList;
};

} // namespace corvane::console
