/*
 * Reads a number off the front of a text and ignores whatever follows it. The integer reader
 * gathers the digits itself and clamps the result, while the decimal reader only measures the span
 * of digits and leaves the conversion to the standard library. The integer reader skips just
 * spaces, tabs and line feeds first; the decimal one skips whatever std::isspace accepts.
 */
#include "text/leading_number.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

namespace corvane::text {

namespace {

    bool isDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

} // namespace

int leadingInt(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Accumulate past the 32-bit range in 64 bits and stop once saturated, so no digit count
    // can overflow.
    constexpr std::int64_t limit = std::int64_t { std::numeric_limits<int>::max() } + 1;
    std::int64_t value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        // The largest value that still takes a digit is 2147483647, giving at most 21474836479;
        // later digits are only passed over.
        if (value < limit)
            value = value * 10 + (text[at] - '0');
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

double leadingDecimal(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    bool negative = false;
    if (start < text.size() && (text[start] == '-' || text[start] == '+')) {
        negative = text[start] == '-';
        ++start;
    }
    // The sign is already off, since std::from_chars takes no plus.
    const std::string_view rest = text.substr(start);
    std::size_t end = 0;
    while (end < rest.size() && isDigit(rest[end]))
        ++end;
    if (end < rest.size() && rest[end] == '.') {
        ++end;
        while (end < rest.size() && isDigit(rest[end]))
            ++end;
    }
    double value = 0;
    // A span without digits, such as "" or ".", fails to convert and counts as 0.
    if (std::from_chars(rest.data(), rest.data() + end, value, std::chars_format::fixed).ec
        != std::errc {})
        return 0;
    return negative ? -value : value;
}

} // namespace corvane::text
