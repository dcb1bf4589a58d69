// The Channels tab's focus line and the send prefix that follows a console's focus. A console
// is focused when its chat selector is not empty (a double tap chose one chat type).
#pragma once

#include <string>
#include <string_view>

namespace corvane::console {

// How a chat type is named in the focus line: "game_list" for any game-list type, "non channel"
// for server text, the type itself otherwise.
std::string getDisplayChatPrefix(std::string_view type);

struct FocusLineInput {
    std::string_view bottomSelector;
    std::string_view topSelector;
    bool channelListMode = false;
    bool landscape = false;
};

std::string focusStatusText(const FocusLineInput& input);

// The prefix after a console focused on `selector`: a tell to a channel 1 to 399, "shout" for
// shouts; anything else falls back to the chosen channel in channel-list mode, else "Command".
std::string prefixForFocus(
    std::string_view selector, bool channelListMode, std::string_view chosenChannel);

} // namespace corvane::console
