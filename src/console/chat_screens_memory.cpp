/*
 * Puts the prompts on the localized "Command", in force and shown alike; a new log-on leaves the
 * console selectors and the list's channel as they were.
 */
#include "console/chat_screens_memory.h"

#include "platform/localized.h"

namespace corvane::console {

namespace {

    SendPrefixMemory commandPrefix()
    {
        const std::string command = platform::localized("Command");
        return { command, command };
    }

} // namespace

ChatScreensMemory::ChatScreensMemory()
    : mainPrefix(commandPrefix())
    , splitPrefix(commandPrefix())
{
}

void ChatScreensMemory::startLogOn(bool channelList)
{
    mainPrefix = commandPrefix();
    if (!channelList)
        splitPrefix = commandPrefix();
}

} // namespace corvane::console
