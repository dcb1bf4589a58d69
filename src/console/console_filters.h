// Which chat-log entries a console shows: the chat lock, the hidden type, the Board tab's game
// console switches, and the focus on one chat type (or a group of types). Pure functions over
// chat types; ConsoleRows applies them in that order.
#pragma once

#include <string_view>

namespace corvane::settings {
class SharedSettings;
}

namespace corvane::console {

// While chat is locked only server text, notices, echoed commands, bot tells and game lists
// show; the user's own typed lines, tells, shouts and channels stay hidden.
bool canShowMessageIfLocked(std::string_view type);

// Whether a type belongs to the focus `chatSelector`: the type itself, "server_text" with every
// non-channel, non-shout type, and any game-list type with any other.
bool isChatType(std::string_view chatSelector, std::string_view type);

// The Board tab console's switches: channels and shouts, notices, tells.
bool passesGameConsoleSettings(const settings::SharedSettings& settings, std::string_view type);

} // namespace corvane::console
