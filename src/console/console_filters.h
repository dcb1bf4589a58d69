// Which chat-log entries a console shows: the chat lock, the hidden type, the Board tab's game
// console switches, and the focus on one chat type (or a group of types). Pure functions over
// chat types; ConsoleRows applies them in that order.
#pragma once

#include <string_view>

namespace corvane::settings {
class SharedSettings;
}

namespace corvane::console {

// While chat is locked only server text, notices, the user's own lines (echoed commands, typed
// lines and the connection's status lines), bot tells and game lists show; tells, shouts and
// channels of other people stay hidden.
bool canShowMessageIfLocked(std::string_view type);

// Whether a type belongs to the focus `chatSelector`: the type itself, "server_text" with every
// non-channel, non-shout type, and any game-list type with any other.
bool isChatType(std::string_view chatSelector, std::string_view type);

// The Board tab console's switches: channels and shouts, notices, tells.
bool passesGameConsoleSettings(const settings::SharedSettings& settings, std::string_view type);

} // namespace corvane::console
