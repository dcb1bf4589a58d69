/*
 * Picks the send prefix by trying the focused type first, then the channel chosen in the list, and
 * last the localized "Command".
 */
#include "console/focus_status.h"

#include "console/send_prefix_menu.h"
#include "platform/localized.h"
#include "session/chat_type.h"

namespace corvane::console {

std::string prefixForFocus(
    std::string_view selector, bool channelListMode, std::string_view chosenChannel)
{
    if (console::tellableChannel(selector) || selector == session::chat_type::shout)
        return console::sendPrefixForChatType(selector);
    if (channelListMode && !chosenChannel.empty()) {
        // "shout" is a complete prefix by itself; a chosen "5" becomes "tell 5".
        if (chosenChannel == session::chat_type::shout)
            return std::string(chosenChannel);
        return "tell " + std::string(chosenChannel);
    }
    return platform::localized("Command");
}

} // namespace corvane::console
