#include "console/focus_status.h"

#include "console/send_prefix_menu.h"
#include "platform/localized.h"
#include "session/chat_type.h"

namespace corvane::console {

std::string getDisplayChatPrefix(std::string_view type)
{
    if (type.starts_with(session::chat_type::gamePrefix))
        return std::string(session::chat_type::gameList);
    if (type == session::chat_type::serverText)
        return "non channel";
    return std::string(type);
}

std::string focusStatusText(const FocusLineInput& input)
{
    const bool top = !input.topSelector.empty();
    const bool bottom = !input.bottomSelector.empty();
    if (!top && !bottom)
        return platform::localized("Double click on a type of text to focus in.");
    std::string text;
    if (top && bottom) {
        text = "Focused on " + getDisplayChatPrefix(input.bottomSelector) + " and "
            + getDisplayChatPrefix(input.topSelector);
    } else if (top) {
        const char* label = input.channelListMode ? "Focused on "
            : input.landscape                     ? "Right focused on "
                                                  : "Top focused on ";
        text = label + getDisplayChatPrefix(input.topSelector);
    } else {
        text = (input.landscape ? "Left focused on " : "Bottom focused on ")
            + getDisplayChatPrefix(input.bottomSelector);
    }
    return text + ". Double click in console to see all chat.";
}

std::string prefixForFocus(
    std::string_view selector, bool channelListMode, std::string_view chosenChannel)
{
    if (console::tellableChannel(selector) || selector == session::chat_type::shout)
        return console::sendPrefixForChatType(selector);
    if (channelListMode && !chosenChannel.empty()) {
        if (chosenChannel == session::chat_type::shout)
            return std::string(chosenChannel);
        return "tell " + std::string(chosenChannel);
    }
    return platform::localized("Command");
}

} // namespace corvane::console
