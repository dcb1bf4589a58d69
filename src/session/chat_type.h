// Chat types: the texts that label every line of a chat log with where it belongs. A channel's
// type is its number in decimal ("0" to "399"); the named types below cover the rest. Finger
// blocks are "server_text_finger_" plus a name; game lists are "game_" plus list and player for
// the header and plus a row index for each row. "split" and "othersplit" name the two groups a
// split console shows: the types in the split set and all the others.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace corvane::session {

namespace chat_type {
    inline constexpr std::string_view serverText = "server_text";
    inline constexpr std::string_view typedText = "typed_text";
    // The user's echoed block and report commands.
    inline constexpr std::string_view typed = "typed";
    inline constexpr std::string_view botTell = "bot_tell";
    inline constexpr std::string_view shout = "shout";
    inline constexpr std::string_view sShout = "s-shout";
    inline constexpr std::string_view tell = "tell";
    inline constexpr std::string_view notify = "notify";
    inline constexpr std::string_view fingerPrefix = "server_text_finger_";
    inline constexpr std::string_view gamePrefix = "game_";
    inline constexpr std::string_view gameList = "game_list";
    inline constexpr std::string_view split = "split";
    inline constexpr std::string_view otherSplit = "othersplit";
} // namespace chat_type

// The members of a split set, each keyed by itself, as the chat log's window search takes them.
using SplitChannelDictionary = std::map<std::string, std::string, std::less<>>;

// The leading decimal integer of a chat type, 0 when it has none: "250" gives 250, "7abc" 7,
// "shout" 0. Leading blanks and a sign are read; values past the int range saturate.
int chatTypeNumber(std::string_view type);

} // namespace corvane::session
