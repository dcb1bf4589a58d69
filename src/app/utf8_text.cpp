/*
 * Counts and cuts UTF-8 by skipping continuation bytes (10xxxxxx), so any other byte starts a
 * character; nothing is validated.
 */
#include "app/utf8_text.h"

namespace corvane::app {

namespace {
    bool isContinuationByte(char c)
    {
        return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    }
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += isContinuationByte(c) ? 0 : 1;
    return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t limit)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuationByte(text[i]))
            continue;
        // The cut falls where the next character starts, keeping the last one whole.
        if (count == limit)
            return text.substr(0, i);
        ++count;
    }
    return text;
}

} // namespace corvane::app
