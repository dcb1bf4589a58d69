// Guest handles: the server names guests "guest" followed by digits. Saved PGN replaces a guest's
// handle, as a whole word, by an anonymous "CorvaneUser" name.
#pragma once

#include <string>
#include <string_view>

namespace corvane::protocol {

// "guest" directly followed by a digit.
bool isDAZGuest(std::string_view whoAmI);

// "CorvaneUser" followed by the handle from its sixth character on ("guest1234" gives
// "CorvaneUser1234"); "CorvaneUser" alone for a handle of five characters or fewer.
std::string getGuestUser(std::string_view whoAmI);

// `text` with every occurrence of `word` that stands as a whole word (not inside a longer name
// of letters, digits, "_" or "-") replaced by `replacement`.
std::string replaceWholeWord(
    std::string_view text, std::string_view word, std::string_view replacement);

} // namespace corvane::protocol
