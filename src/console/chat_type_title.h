// How a chat type or a channel is named for people, in the choosers and the colour table: a name
// for each fixed chat type ("Server text", "Shouts"), a channel as the channel list names it
// ("250 Lobby (English)"), else as "Channel " and its number.
#pragma once

#include <string>
#include <string_view>

namespace corvane::settings {
class SharedSettings;
}

namespace corvane::console {

// `settings` holds the channel list; without it every channel goes by its number.
std::string chatTypeTitle(std::string_view type, const settings::SharedSettings* settings);

} // namespace corvane::console
