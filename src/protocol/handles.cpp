/*
 * Both checks compare plain ASCII ranges, so the locale has no effect, and both test for emptiness
 * first because std::all_of accepts an empty range.
 */
#include "protocol/handles.h"

#include <algorithm>

namespace corvane::protocol {

namespace {

    bool isAsciiDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    bool isHandleCharacter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isAsciiDigit(c) || c == '-';
    }

} // namespace

bool isHandle(std::string_view text)
{
    return !text.empty() && text.size() <= 17
        && std::all_of(text.begin(), text.end(), isHandleCharacter);
}

// Nine digits reach 999999999 at most, which fits a signed 32-bit integer.
bool isGameNumber(std::string_view text)
{
    return !text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

} // namespace corvane::protocol
