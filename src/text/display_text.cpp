/*
 * Decides whether bytes can be shown as they stand. One pass checks them as strict UTF-8; if it
 * fails anywhere, the whole text is recoded byte by byte as Latin-1 into the caller's buffer. The
 * view handed back points either into the input or into that buffer, so it lasts only as long as
 * both are left alone.
 */
#include "text/display_text.h"

#include <cstdint>
#include <cstring>

namespace corvane::text {

bool isValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Server text is nearly all ASCII: pass eight such bytes at a time.
        if (i + 8 <= bytes.size()) {
            std::uint64_t word;
            // Copied, because the text may start at any address and reading it through a word
            // pointer would be undefined.
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t more;
        // The smallest code point that needs this length: C1 81 decodes to 0x41, below 0x80, and
        // is refused.
        unsigned int min;
        unsigned int code;
        if ((c & 0xE0) == 0xC0) {
            more = 1;
            min = 0x80;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            min = 0x800;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            min = 0x10000;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + more >= bytes.size())
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(bytes[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past the Unicode range are not text.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

std::string_view displayText(std::string_view bytes, std::string& scratch)
{
    if (isValidUtf8(bytes))
        return bytes;
    scratch.clear();
    scratch.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            scratch.push_back(ch);
        } else {
            // Latin-1 codes equal the code points, so two bytes suffice: 0xE9 becomes C3 A9.
            scratch.push_back(static_cast<char>(0xC0 | (c >> 6)));
            scratch.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return scratch;
}

} // namespace corvane::text
