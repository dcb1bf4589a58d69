#include "console/console_filters.h"

#include "session/chat_type.h"
#include "settings/shared_settings.h"

namespace corvane::console {

namespace ct = session::chat_type;

bool canShowMessageIfLocked(std::string_view type)
{
    // The lock keeps other people's chat away; what the user typed, and what the connection
    // tells the user (a host that cannot be found, a server that closed), is never chat.
    return type == ct::serverText || type == ct::notify || type == ct::typed
        || type == ct::typedText || type == ct::botTell || type.starts_with(ct::gamePrefix);
}

bool isChatType(std::string_view chatSelector, std::string_view type)
{
    if (chatSelector == type)
        return true;
    if (chatSelector == ct::serverText)
        return session::chatTypeNumber(type) == 0 && type != "0" && type != ct::shout
            && type != ct::sShout;
    return chatSelector.starts_with(ct::gamePrefix) && type.starts_with(ct::gamePrefix);
}

bool passesGameConsoleSettings(const settings::SharedSettings& settings, std::string_view type)
{
    const bool channel = session::chatTypeNumber(type) > 0 || type == "0";
    if (!settings.channelsInGameConsole() && (type == ct::shout || channel))
        return false;
    if (!settings.notifyInGameConsole() && type == ct::notify)
        return false;
    return settings.tellsInGameConsole() || type != ct::tell;
}

} // namespace corvane::console
