/*
 * Reads numbers from the front of a text and gives 0 where there is none. Both readers let one
 * helper strip blanks and the sign, work on the unsigned rest, and put the sign back last.
 */
#include "protocol/text_numbers.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace corvane::protocol {

namespace {

    bool isDigit(char c)
    {
        // The cast is needed because isdigit is undefined for negative char values.
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    }

    // The text from its first non-blank character on; the sign, if any, is taken off and reported.
    std::string_view unsignedPart(std::string_view text, bool& negative)
    {
        std::size_t start = 0;
        while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
            ++start;
        negative = false;
        // Just one sign is taken, and digits must follow it directly: "--5" and "- 5" both read as
        // 0.
        if (start < text.size() && (text[start] == '-' || text[start] == '+')) {
            negative = text[start] == '-';
            ++start;
        }
        return text.substr(start);
    }

} // namespace

int32_t leadingInteger(std::string_view text)
{
    bool negative = false;
    const std::string_view digits = unsignedPart(text, negative);
    int64_t value = 0;
    // One more than the largest int32_t, so that -2147483648 can be reached; a positive value is
    // lowered by one at the end. Clamping at each digit keeps the 64-bit value from overflowing on
    // a long run.
    constexpr int64_t limit = int64_t { std::numeric_limits<int32_t>::max() } + 1;
    for (std::size_t i = 0; i < digits.size() && isDigit(digits[i]); ++i) {
        value = value * 10 + (digits[i] - '0');
        if (value > limit)
            value = limit;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        value = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

double leadingDecimal(std::string_view text)
{
    bool negative = false;
    const std::string_view rest = unsignedPart(text, negative);
    std::size_t end = 0;
    while (end < rest.size() && isDigit(rest[end]))
        ++end;
    // Digits may be missing on one side: "5." reads as 5 and ".5" as 0.5, but "." alone fails
    // below and gives 0.
    if (end < rest.size() && rest[end] == '.') {
        ++end;
        while (end < rest.size() && isDigit(rest[end]))
            ++end;
    }
    double value = 0;
    // Only the measured span is converted, so "1e5" reads as 1 and "inf" as 0.
    if (std::from_chars(rest.data(), rest.data() + end, value, std::chars_format::fixed).ec
        != std::errc {})
        return 0;
    return negative ? -value : value;
}

} // namespace corvane::protocol
