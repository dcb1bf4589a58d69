// The send prefix that follows a console's focus on the Channels tab. A console is focused when
// its chat selector is not empty (a double click chose one chat type).
#pragma once

#include <string>
#include <string_view>

namespace corvane::console {

// The prefix after a console focused on `selector`: a tell to a channel 1 to 399, "shout" for
// shouts; anything else falls back to the chosen channel in channel-list mode, else "Command".
std::string prefixForFocus(
    std::string_view selector, bool channelListMode, std::string_view chosenChannel);

} // namespace corvane::console
