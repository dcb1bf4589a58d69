/*
 * Finds where characters start by passing over bytes of the form 10xxxxxx; the text is not checked
 * for validity.
 */
#include "text/utf8.h"

namespace corvane::text {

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
        // Tested only where a further character starts, so the last one kept has all its bytes.
        if (count == limit)
            return text.substr(0, i);
        ++count;
    }
    return text;
}

std::string_view firstBytes(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    // With the bytes 61 C3 A9 and a limit of 2, the cut moves from A9 back to C3 and leaves one
    // byte.
    std::size_t cut = limit;
    // Back up to the first byte of the character that the limit falls inside.
    while (cut > 0 && isContinuationByte(text[cut]))
        --cut;
    return text.substr(0, cut);
}

} // namespace corvane::text
