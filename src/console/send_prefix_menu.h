// The send prefixes a command line offers: "Command" (no prefix), a tell to the last person who
// told the user something, and the chat sources most recently seen in the main chat log — shouts
// and channels 1 to 399 — five entries at most after "Command", each only once.
#pragma once

#include "session/chat_log.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::console {

struct SendPrefixMenu {
    std::vector<std::string> entries; // "Command" first, as shown under "Send Text Type"
    std::string lastTellerDisplayed; // the teller offered, or the one offered before
};

SendPrefixMenu buildSendPrefixMenu(
    std::string_view lastTeller, std::string_view lastTellerDisplayed, const session::ChatLog& log);

struct PrefixSelection {
    std::string prefix; // what typed lines are prefixed with
    std::string shown; // what the prompt shows: just the name for the teller entry
};

// The entry chosen from the menu last built; none when the index is not in it.
std::optional<PrefixSelection> choosePrefixEntry(const std::vector<std::string>& entries,
    std::size_t index, std::string_view lastTellerDisplayed);

// The prefix a double tap on a console line of this chat type selects.
std::string sendPrefixForChatType(std::string_view chatType);

// A chat type that names a channel a user can tell to, 1 to 399.
std::optional<int> tellableChannel(std::string_view chatType);

} // namespace corvane::console
