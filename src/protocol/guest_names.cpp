/*
 * Recognizes guest handles and swaps a name in text without touching longer names that contain it.
 * getGuestUser cuts by position and does not test the prefix, so isDAZGuest is what tells guests
 * apart.
 */
#include "protocol/guest_names.h"

namespace corvane::protocol {

namespace {

    bool isNameChar(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-';
    }

} // namespace

bool isDAZGuest(std::string_view whoAmI)
{
    return whoAmI.size() > 5 && whoAmI.substr(0, 5) == "guest" && whoAmI[5] >= '0'
        && whoAmI[5] <= '9';
}

std::string getGuestUser(std::string_view whoAmI)
{
    std::string name = "CorvaneUser";
    if (whoAmI.size() >= 6)
        name += whoAmI.substr(5);
    return name;
}

std::string replaceWholeWord(
    std::string_view text, std::string_view word, std::string_view replacement)
{
    // An empty word would match at every position without moving `at` forward, and the loop would
    // not end.
    if (word.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t hit = text.find(word, at);
        if (hit == std::string_view::npos)
            break;
        const std::size_t end = hit + word.size();
        // Searching "guest12" in "guest123" finds a hit followed by "3", so the word is copied
        // unchanged.
        const bool whole = (hit == 0 || !isNameChar(text[hit - 1]))
            && (end == text.size() || !isNameChar(text[end]));
        out.append(text.substr(at, hit - at));
        out.append(whole ? replacement : word);
        at = end;
    }
    out.append(text.substr(at));
    return out;
}

} // namespace corvane::protocol
